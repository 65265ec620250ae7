#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace valley {

class Driver;

// Playing: by the sticks alone. A walk fails when the player is stuck, dead or interrupted by a window.
void WalkTo(Driver& driver, Vec2 place);
void WalkUpTo(Driver& driver, std::string_view name);
// Turns until the crosshair is on the object.
void AimAt(Driver& driver, std::string_view name);

// Setting up.
void PlacePlayer(Driver& driver, Vec3 position, float yaw);
// In front of the object, or as near to that as there is room, with the crosshair on it.
void PlacePlayerBefore(Driver& driver, std::string_view name);

}  // namespace valley
