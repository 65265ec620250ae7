#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/layer.h"

namespace valley {

// Zero from inside.
inline float DistanceTo(const Bounds& bounds, Vec3 point) {
  return Distance(point, glm::clamp(point, bounds.min, bounds.max));
}

inline Bounds BoundsAround(Vec3 center, float radius) { return {center - radius, center + radius}; }

// The part of the world that a projection shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  // May also be true for a box that just misses a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes_;
};

// Where a picture is taken from, and what it takes in.
struct View {
  Transform eye;
  Mat4 worldToClip{1};
  Frustum frustum{worldToClip};
  Vec2 halfExtent{1};    // of the picture, one unit in front of the eye
  float reachScale = 1;  // the quality's factor on the distances of levels
  LayerMask layers = LayerMask::All();
  Bounds within;               // unless empty, nothing outside it is seen
  std::vector<Bounds> sealed;  // nothing wholly inside one of these is seen

  bool Sees(const Bounds& bounds) const;
  // The distance that chooses a model's level.
  float LevelDistance(const Bounds& bounds) const { return DistanceTo(bounds, eye.position) / reachScale; }
};

}  // namespace valley
