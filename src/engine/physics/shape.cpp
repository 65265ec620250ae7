/*
 * Places shapes in the world, and answers ray and triangle queries on surfaces by working in the
 * object's own space. MoveTo stores the place and calls Fit, which renews the bounds and pose that
 * callers read. Raycasts divide by the stored scale, so MoveTo keeps it away from zero.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace valley {
namespace {

// A shape that is scaled to nothing could not be scaled back.
Vec3 Invertible(Vec3 scale) {
  constexpr float kSmallestScale = 1e-4f;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(scale[axis]) < kSmallestScale) scale[axis] = kSmallestScale;
  }
  return scale;
}

}  // namespace

// Each axis narrows the span to where the ray is between its two planes. With origin 5, direction
// -2 and bounds 1 to 3, the ray enters at 1 and leaves at 2.
Span Clip(const Ray& ray, Span span, const Bounds& bounds) {
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = bounds.min[axis] - ray.origin[axis], toMax = bounds.max[axis] - ray.origin[axis];
    const float pace = ray.direction[axis];
    if (pace == 0) {
      if (toMin > 0 || toMax < 0) return {1, 0};
      continue;
    }
    span.from = std::max(span.from, (pace > 0 ? toMin : toMax) / pace);
    span.to = std::min(span.to, (pace > 0 ? toMax : toMin) / pace);
  }
  return span;
}

void Shape::MoveTo(const Transform& place) {
  const Vec3 scale = Invertible(place.scale);
  // Compares the adjusted scale, so a shape held at scale zero does not count as rescaled on each
  // call.
  const bool rescaled = !placed_ || scale != place_.scale;
  if (!rescaled && place.position == place_.position && place.rotation == place_.rotation) return;
  placed_ = true;
  place_ = {place.position, place.rotation, scale};
  Fit(rescaled);
}

void SurfaceShape::Fit(bool) {
  bounds_ = localBounds_.Transformed(place_.Matrix());
  pose_ = ToBullet(place_.position, place_.rotation);
}

std::optional<SurfaceHit> SurfaceShape::Raycast(const Ray& ray, float maxDistance) const {
  // A flat surface has flat bounds, and the ray has to be seen on both sides of it.
  constexpr float kPadding = 0.01f;
  // The direction is not brought back to unit length, so distances along the local ray equal those
  // in the world.
  const Ray local{place_.Undo(ray.origin), glm::conjugate(place_.rotation) * ray.direction / place_.scale};
  const Span span = Clip(local, {0, maxDistance}, Grown(localBounds_, kPadding));
  if (span.IsEmpty()) return std::nullopt;
  std::optional<SurfaceHit> hit = RaycastLocally(local, span);
  if (hit) hit->normal = Normalized(place_.rotation * (hit->normal / place_.scale));
  return hit;
}

void SurfaceShape::AppendTriangles(const Bounds& region, std::vector<Vec3>& corners) const {
  if (!Intersect(region, bounds_)) return;
  constexpr float kRoundingNoise = 1e-3f;
  const Bounds shared{glm::max(region.min, bounds_.min), glm::min(region.max, bounds_.max)};
  const Mat4 toWorld = place_.Matrix();
  const size_t first = corners.size();
  AppendLocalTriangles(Grown(shared, kRoundingNoise).Transformed(glm::inverse(toWorld)), corners);
  for (size_t i = first; i < corners.size(); ++i) corners[i] = toWorld * Vec4(corners[i], 1);
  const bool mirrored = place_.scale.x * place_.scale.y * place_.scale.z < 0;
  // An odd number of negative scales reverses the winding, and swapping two corners restores it.
  for (size_t i = first; mirrored && i < corners.size(); i += 3) std::swap(corners[i], corners[i + 1]);
}

}  // namespace valley
