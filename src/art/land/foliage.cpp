/*
 * Adds open skins and pointed tops to a builder and tints leaves by height.
 */
#include "art/land/foliage.h"

namespace valley::art {

Shape Sleeve(MeshBuilder& b, const std::vector<std::vector<Vec3>>& rings, Color color) {
  return b.Group([&] {
    for (size_t r = 1; r < rings.size(); ++r) {
      // `last` trails `i` by one and starts at the final corner, so the first face closes the
      // ring.
      for (size_t i = 0, last = rings[r].size() - 1; i < rings[r].size(); last = i++) {
        b.Face({rings[r - 1][last], rings[r - 1][i], rings[r][i], rings[r][last]}, color);
      }
    }
  });
}

Shape Spire(MeshBuilder& b, const std::vector<Vec3>& ring, Vec3 tip, Color color) {
  return b.Group([&] {
    for (size_t i = 0; i < ring.size(); ++i) b.Triangle(ring[i], ring[(i + 1) % ring.size()], tip, color);
  });
}

Shape Sunlit(Shape leaves, float bottom, float top) {
  constexpr Color kShadeTint{0.76f, 0.84f, 0.9f}, kSunTint{1.2f, 1.13f, 0.98f};
  constexpr float kTranslucency = 0.2f;
  return leaves.Glow(kTranslucency).Paint([=](Vec3 corner, Color color) {
    // Halfway up, the red factor is (0.76 + 1.2) / 2 = 0.98. `top` must differ from `bottom`.
    return color * Mix(kShadeTint, kSunTint, (corner.y - bottom) / (top - bottom));
  });
}

}  // namespace valley::art
