/*
 * Tests boxes against what a view takes in: first the six planes that Frustum draws from the
 * projection, then the view's own regions.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>

namespace valley {
namespace {

bool NotBeyond(Vec3 a, Vec3 b) { return glm::all(glm::lessThanEqual(a, b)); }
bool Overlap(const Bounds& a, const Bounds& b) { return NotBeyond(a.min, b.max) && NotBeyond(b.min, a.max); }
bool Encloses(const Bounds& outer, const Bounds& inner) {
  return NotBeyond(outer.min, inner.min) && NotBeyond(inner.max, outer.max);
}

}  // namespace

Frustum::Frustum(const Mat4& worldToClip) {
  // A point is inside when -w <= x <= w, and likewise for y and z, so w + x and w - x must not be
  // negative. The planes are not normalized, as only the sign counts.
  const Mat4 rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
  return std::ranges::all_of(planes_, [&](Vec4 plane) {
    return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

bool View::Sees(const Bounds& bounds) const {
  if (!frustum.Touches(bounds)) return false;
  // A view with such a limit does not look at the sealed regions.
  if (!within.IsEmpty()) return Overlap(within, bounds);
  return std::ranges::none_of(sealed, [&](const Bounds& region) { return Encloses(region, bounds); });
}

}  // namespace valley
