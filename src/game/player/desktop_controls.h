#pragma once

#include "engine/scene/script.h"

namespace valley {

// A free camera for looking at a scene by mouse and keys. The game itself uses neither script.

// Tilts its object and turns that object's parent.
class MouseCamLook final : public Script {
 public:
  float sensitivity = 5;
  float smoothing = 2;

  void OnFrame() override;

 private:
  Vec2 smoothed_{0};
  Vec2 look_{0};  // yaw and upward tilt
};

class KeyboardWalk final : public Script {
 public:
  float speed = 10;
  float sprintSpeed = 1000;  // with the left Shift key

  void OnReady() override;
  void OnFrame() override;
};

}  // namespace valley
