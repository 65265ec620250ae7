#pragma once

#include "engine/base/math.h"
#include "engine/storage/record.h"

// What the records of a save have in common. Each takes the state of the game with `Capture`; one whose
// members must agree with each other also has a `Check` that throws when they do not.
namespace valley {

class Scene;

inline constexpr size_t kBagSlots = 60;
inline constexpr size_t kLootEntries = 6;

}  // namespace valley
