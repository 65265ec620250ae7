#pragma once

#include <memory>
#include <vector>

#include "engine/base/height_field.h"
#include "engine/render/scenery.h"

namespace valley::art {

struct LandPlan;

// The valley before anyone built in it: ground, mountains and all that grows.
struct Land {
  struct Trunk {
    Vec3 foot{0};
    float radius = 0;
    float height = 0;
  };
  // A rock, a stump or a log.
  struct Obstacle {
    MeshRef hull;
    Transform place;
    bool stone = false;
  };

  std::shared_ptr<const HeightField> ground;
  std::shared_ptr<const Scenery> scenery;
  // These two leave out what stands beyond anyone's reach.
  std::vector<Trunk> trunks;
  std::vector<Obstacle> obstacles;
  std::vector<Vec2> outline;  // the edge of the world, as (x, z)
};

Land MakeLand(const LandPlan& plan);

}  // namespace valley::art
