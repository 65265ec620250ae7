#pragma once

#include <functional>
#include <optional>

#include "engine/physics/shape.h"

namespace valley {

// Solids nearer to each other than this touch.
inline constexpr float kTouchingGap = 0.005f;

// A convex shape somewhere in the world.
struct Probe {
  static Probe Of(const Shape& shape) { return {*shape.Convex(), shape.Pose(), shape.WorldBounds()}; }

  const btConvexShape& shape;
  btTransform pose;
  Bounds bounds;
};

// Where a probe comes nearest to a shape, or is deepest in it.
struct Gap {
  Vec3 point{0};    // on the shape
  Vec3 normal{0};   // towards the probe
  float width = 0;  // negative where they overlap
};

// Visits the gaps narrower than `within`: one for a convex shape, one for each triangle of another.
void VisitGaps(const Probe& probe, const Shape& shape, float within,
               const std::function<void(const Gap&)>& visit);
std::optional<Gap> NarrowestGap(const Probe& probe, const Shape& shape, float within);
// `volume` is convex.
bool Overlap(const Shape& volume, const Shape& other);

Bounds Swept(const Bounds& bounds, Vec3 move);
// How much of `move`, from 0 to 1, brings the probe to touch a part of the shape that it does not touch yet.
float Sweep(const Probe& probe, Vec3 move, const Shape& shape);

}  // namespace valley
