#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/light.h"
#include "engine/render/moment.h"
#include "engine/render/view.h"

namespace valley {

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

// One bit for each of a Lighting's lamps.
using LampSet = uint32_t;
inline constexpr size_t kMostLamps = 32;

// All the light of one picture.
struct Lighting {
  struct Lamp {
    Vec3 position;
    float range;
    Vec3 color;
  };

  Atmosphere air;
  bool hasSun = false;
  Vec3 toSun = kUp;
  Vec3 sunColor{0};
  float shadowBias = 0;
  std::vector<Lamp> lamps;  // nearest first

  LampSet LampsReaching(const Bounds& bounds) const;
  // The share of haze in what is seen at a distance.
  float HazeAt(float distance) const;
  // The distance past the start of the haze at which it is half.
  float HazeDepth() const;
};

// Also confines the view to the underground region that it is in, or shuts it out of them all.
Lighting GatherLighting(const Scene& scene, const Moment& moment, View& view);

}  // namespace valley
