#pragma once

#include <array>
#include <string_view>

#include "engine/animation/rig.h"

namespace valley {

// The round of one of the village's workers: two spots to work at, and then one to rest at.
struct Trade {
  struct Spot {
    Vec3 position;
    float yaw;
  };
  static constexpr size_t kSpots = 3, kRestingSpot = 2;

  std::string_view worker;
  ClipState work;
  ClipBool isWorking;
  std::array<Spot, kSpots> spots;

  size_t SpotNearest(Vec3 post) const;
};

// None for all but the workers.
const Trade* TradeOf(std::string_view objectName);

}  // namespace valley
