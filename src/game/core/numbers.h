#pragma once

#include <concepts>

#include "engine/base/random.h"

namespace valley {

// A value with percent bonuses, each of which is truncated by itself.
constexpr int WithBonuses(int value, std::same_as<int> auto... percents) {
  return static_cast<int>(
      (static_cast<long long>(value) + ... + (static_cast<long long>(value) * percents / 100)));
}

// What a chance in percent is tried against: a roll from 0 to 100, both ends included. Its 101 outcomes give
// both ends of the scale their meaning: a lock opens on a roll at most the chance, so a full 100 never fails;
// a pocket is picked on a roll below it, so even a master thief at 100 is caught once in 101, unless a potion
// takes him past.
inline int RollPercent(Random& random) { return random.Int(0, 100); }

}  // namespace valley
