/*
 * Passes the directions of both sticks on to the player and the camera, and turns the vertical
 * look into a limited camera pitch.
 */
#include "game/player/camera_movement.h"

#include "engine/ui/joystick.h"
#include "game/player/player_controller.h"

namespace valley {

void CameraMovement::OnFrame() {
  // Frame time keeps the speed independent of the frame rate: 0.5 * 100 * 0.02 s lowers the pitch
  // by 1.
  rotationX = std::clamp(rotationX - lookAxis.y * sensitivityMouse * GetTime().Delta(), -rotationXBorders,
                         rotationXBorders);
  Object().SetLocalEuler({rotationX, kYaw, 0});
}

void JoystickControl::OnFrame() {
  PlayerController& player = *Get<PlayerController>();
  player.runAxis = moveJoystick->Direction();
  player.lookAxis = The<CameraMovement>().lookAxis = lookJoystick->Direction();
}

}  // namespace valley
