#pragma once

#include <array>
#include <string_view>

#include "engine/animation/rig.h"
#include "game/core/stand.h"

namespace valley {

// The round of one of the village's workers: two spots to work at, and then one to rest at.
struct Trade {
  static constexpr size_t kSpots = 3, kRestingSpot = 2;

  std::string_view worker;
  ClipState work;
  ClipBool isWorking;
  std::array<Stand, kSpots> spots;

  size_t SpotNearest(Vec3 post) const;
};

// None for all but the workers.
const Trade* TradeOf(std::string_view objectName);

}  // namespace valley
