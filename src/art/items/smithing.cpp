/*
 * Winds grips from short tapered rods and completes mirrored outlines before extruding them.
 */
#include "art/items/smithing.h"

#include <algorithm>

namespace valley::art {

// Makes at least one turn: from -0.07 to 0.065 there are 5, each 0.027 long. Their taper leaves a
// ridge at each joint.
Shape Wrap(MeshBuilder& b, float from, float to, Color color, float radius) {
  const int turns = std::max(1, static_cast<int>((to - from) / 0.024f));
  const float step = (to - from) / turns;
  return b.Group([&] {
    for (int i = 0; i < turns; ++i) {
      b.Rod(kUp * (from + step * i), kUp * (from + step * (i + 1)), {radius + 0.001f, radius - 0.001f}, 6,
            color.Shaded(i % 2 ? 1 : 0.85f));
    }
  });
}

Shape Symmetric(MeshBuilder& b, std::vector<Vec2> half, float thickness, Color color) {
  // Going backwards lets the outline run on round the figure; points on the axis are not doubled.
  for (size_t i = half.size(); i-- > 0;) {
    if (half[i].x > 0) half.push_back({-half[i].x, half[i].y});
  }
  return b.Extrude(half, thickness, color);
}

}  // namespace valley::art
