#pragma once

#include "engine/scene/script.h"

namespace valley {

class Joystick;

// Tilts the camera up and down; the player's body does the turning.
class CameraMovement final : public Script {
 public:
  // Where the eye sits on the body, before the face, and how far it looks aside of the way the body faces.
  static constexpr Vec3 kStandingPlace{-0.01f, 1.56f, 0.663f};
  static constexpr float kYaw = -3.456f;

  float rotationX = 0;  // the pitch
  float sensitivityMouse = 100;
  float rotationXBorders = 60;
  Vec2 lookAxis{0};

  void OnFrame() override;
};

// Hands the two sticks to the player and the camera.
class JoystickControl final : public Script {
 public:
  Handle<Joystick> moveJoystick, lookJoystick;

  void OnFrame() override;
};

}  // namespace valley
