#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace valley {

class Driver;

// Playing: by the sticks alone. A walk fails when the player is stuck, dead or interrupted by a window.
void WalkTo(Driver& driver, Vec2 place);
void WalkUpTo(Driver& driver, std::string_view name);
// Turns until the crosshair is on the object, stepping round it where something is in the way.
void AimAt(Driver& driver, std::string_view name);
// A player who is knocked down waits until he is up again before he goes on.
void WaitOutStun(Driver& driver);

// Tells when a walk that has come near its goal has stopped closing in on it, as one does that circles it.
class Approach {
 public:
  static constexpr float kNear = 2;       // metres from the goal, within which it must keep closing in
  static constexpr float kCloser = 0.1f;  // what counts as closing in
  int FramesWithoutCloser(float away);

 private:
  float closest_ = kNear;
  int frames_ = 0;
};

// Setting up.
void PlacePlayer(Driver& driver, Vec3 position, float yaw);
// In front of the object, or as near to that as there is room, with the crosshair on it.
void PlacePlayerBefore(Driver& driver, std::string_view name);

}  // namespace valley
