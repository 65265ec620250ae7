#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/error.h"

namespace valley {

// The same seed gives the same numbers on every platform. The rules of the game all draw from the engine's
// one generator; art and effects keep their own, so that looks never change how a game plays.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  // Both bounds included. Pick on nothing asks for a range with no numbers in it, which is a fault.
  int Int(int min, int max) {
    if (max < min) throw Error("no number lies from {} to {}", min, max);
    const auto outcomes = static_cast<uint64_t>(int64_t{max} - min + 1);
    return static_cast<int>(min + static_cast<int64_t>(Next() % outcomes));
  }
  float Real(float min = 0, float max = 1) { return min + (max - min) * (Next() >> 40) * 0x1p-24f; }
  bool Chance(float probability) { return Real() < probability; }
  const auto& Pick(const auto& choices) { return choices[Int(0, static_cast<int>(std::size(choices)) - 1)]; }

 private:
  uint64_t Next() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  uint64_t state_;
};

}  // namespace valley
