#pragma once

#include <memory>
#include <vector>

#include "engine/scene/script.h"

namespace valley {

struct AllDatasType;

// Brings up a scene behind a loading screen. Each canvas from which one can leave its scene has one.
class LoadingBar final : public Script {
 public:
  ObjectHandle loadingScreen;         // holds a slider
  std::vector<ObjectHandle> windows;  // hidden meanwhile

  // Without a save, the game starts anew. A save is read before it is chosen, so the load cannot fail.
  Routine LoadMainScene(std::shared_ptr<const AllDatasType> save);
  Routine LoadMenu();

 private:
  Routine Follow(std::string_view scene, std::shared_ptr<const AllDatasType> save);
};

}  // namespace valley
