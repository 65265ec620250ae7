#pragma once

#include "engine/base/math.h"
#include "game/core/stand.h"

// Where the quests put people and things.
namespace valley {

namespace post {

// The traitor's story.
inline constexpr Stand kBobsPost{{63.73f, 21.718f, 26.188f}, 0};
inline constexpr Stand kInCage{{44.054f, 22.269f, 65.673f}, -243};
// In the bandits' camp: where Solovey turns up, where he runs to, and where his bandit does.
inline constexpr Stand kHideout{{73.6f, 22.3f, -101}, -59};
inline constexpr Stand kRefuge{{73.6f, 21.7f, -101}, -59};
inline constexpr Stand kBanditsRefuge{{71, 22, -100}, 126};

// Where the head of the bandits comes to meet a robber who has killed the head of the guard.
inline constexpr Stand kStrangersSpot{{11.91f, 22.345f, -53.4f}, 212.798f};

// The shrine's.
inline constexpr Vec3 kAltar{-94.6f, 23.6f, -38.8f};
// These read like angles in degrees, but they have always been the sword's quaternion: made unit length, a
// half turn that lays the blade flat on the altar, point to the south. Saves hold the sword as it lies, so it
// stays.
inline const Quat kSwordOnAltar = glm::normalize(Quat(0, 11.3f, 87.87f, -89.8f));

}  // namespace post
}  // namespace valley
