#pragma once

#include "game/player/hands.h"

namespace valley {

// Gives `player` its Animator and the bodies for its death, and `camera`, a descendant of it, the object
// "Hands" with "PlayerWeapon" and "BowWeapon" below. They start as a robber's, and empty.
Hands& AddHands(SceneObject& player, SceneObject& camera);

}  // namespace valley
