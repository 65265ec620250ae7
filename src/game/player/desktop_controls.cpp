/*
 * Turns mouse travel into a smoothed yaw and tilt, and the keys into steps along the object's own
 * axes.
 */
#include "game/player/desktop_controls.h"

#include "engine/engine.h"

namespace valley {

void MouseCamLook::OnFrame() {
  constexpr Vec2 kUnitsPerPixel{0.02f, -0.02f};
  // With smoothing 2, each frame covers half the gap: from 0 toward a steady 1 it gives 0.5, then
  // 0.75.
  smoothed_ =
      glm::mix(smoothed_, GetEngine().GetInput().MouseTravel() * kUnitsPerPixel * sensitivity, 1 / smoothing);
  look_ += smoothed_;
  Object().SetLocalEuler({-look_.y, 0, 0});
  Object().Parent()->SetLocalRotation(Yaw(look_.x));
}

void KeyboardWalk::OnReady() { GetEngine().GetInput().lockCursor = true; }

void KeyboardWalk::OnFrame() {
  Input& input = GetEngine().GetInput();
  const Vec2 step =
      input.KeyAxes() * (input.IsDown(Key::LeftShift) ? sprintSpeed : speed) * GetTime().Delta();
  Object().SetPosition(Position() + Object().Right() * step.x + Object().Forward() * step.y);
  if (input.WasPressed(Key::Escape)) input.lockCursor = false;
}

}  // namespace valley
