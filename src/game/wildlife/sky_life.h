#pragma once

#include <string>

#include "engine/scene/script.h"

namespace valley {

// Wanders over the valley at one height.
class BirdAI final : public Script {
 public:
  std::string ID;
  bool hasPlace = false;
  Vec3 destination{0};

  void OnCreate() override;
  void OnFrame() override;
};

// Drifts west until it is out of sight.
class CloudAI final : public Script {
 public:
  std::string ID;

  void OnCreate() override;
  void OnReady() override;
  void OnFrame() override;
};

}  // namespace valley
