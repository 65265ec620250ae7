#pragma once

#include <span>

#include "art/land/terrain.h"

namespace valley::art {

// The colours of the land.
class GroundPaint {
 public:
  GroundPaint(const Terrain& terrain, std::span<const Plant> plants);

  Color Turf(Vec2 place) const;
  Color Earth(Vec2 place) const;
  // A whole facet of the mountains: rock, alpine grass, far woods or snow.
  Color Mountain(Vec3 middle, Vec3 normal) const;

 private:
  const Terrain& terrain_;
  HeightField shade_;   // from 0 to 1 at the foot of things
  HeightField canopy_;  // from 0 in the open to 1 and more deep in a wood
};

}  // namespace valley::art
