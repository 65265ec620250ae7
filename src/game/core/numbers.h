#pragma once

#include <concepts>

namespace valley {

// A value with percent bonuses, each of which is truncated by itself.
constexpr int WithBonuses(int value, std::same_as<int> auto... percents) {
  return static_cast<int>(
      (static_cast<long long>(value) + ... + (static_cast<long long>(value) * percents / 100)));
}

}  // namespace valley
