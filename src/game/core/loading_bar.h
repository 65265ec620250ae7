#pragma once

#include <optional>
#include <vector>

#include "engine/scene/script.h"

namespace valley {

// Brings up a scene behind a loading screen. Each canvas from which one can leave its scene has one.
class LoadingBar final : public Script {
 public:
  ObjectHandle loadingScreen;         // holds a slider
  std::vector<ObjectHandle> windows;  // hidden meanwhile

  // Without a slot, or when its save cannot be read, the game starts anew.
  Routine LoadMainScene(std::optional<int> numberOfSave);
  Routine LoadMenu();

 private:
  Routine Follow(std::string_view scene, std::optional<int> numberOfSave);
};

}  // namespace valley
