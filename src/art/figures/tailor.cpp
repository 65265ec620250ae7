/*
 * Turns stacks of level cuts into bands of faces, and flat outlines into painted marks. Trunk and
 * Limb choose a cross-section for the level of detail and leave the building to Tube; Badge draws
 * its emblems through Decal and Patch. Done belongs at the end, since its ghostly repaint covers
 * what has been built by then.
 */
#include "art/figures/tailor.h"

#include <algorithm>
#include <cmath>

namespace valley::art::figures {
namespace {

// Rays of two lengths in turn, as a fan around the middle.
std::vector<Vec2> Rays(int count, float inner) {
  // The middle comes first, as Decal needs. For 5 rays the rim has 11 points, 36 degrees apart,
  // and the last repeats the first to close the fan.
  std::vector<Vec2> fan{{0, 0}};
  for (int i = 0; i <= 2 * count; ++i) {
    const float angle = glm::radians(180.f * i / count);
    fan.push_back(Vec2(-std::sin(angle), std::cos(angle)) * (i % 2 ? inner : 1));
  }
  return fan;
}

Color Ghostly(Vec3 at, Color color) {
  // Height counts as light, so a ghost pales upward: a mean colour of 0.5 at y = 1.5 gives 0.5 +
  // 0.18 - 0.1 = 0.58. The share of kSnow rises above 0 past a lightness of 0.76.
  const float lightness = (color.r + color.g + color.b) / 3 + 0.12f * at.y - 0.1f;
  const Color deep = Mix(palette::kBlue, palette::kWater, 0.15f).Shaded(0.9f);
  return Mix(Mix(deep, palette::kSpirit, lightness * 1.7f - 0.45f), palette::kSnow, lightness * 2.5f - 1.9f);
}

}  // namespace

Shape Tailor::Tube(std::vector<Cut> cuts, const std::vector<Vec2>& section) {
  // The band below a dropped cut then stretches up to the next cut kept. At least one cut must
  // remain, because cuts.back() is read below.
  if (!IsNear()) std::erase_if(cuts, [](const Cut& cut) { return cut.importance == kFine; });
  const int sides = static_cast<int>(section.size());
  const auto corner = [&](const Cut& cut, int i) {
    const Vec2 point = section[(i + sides) % sides] * cut.half;
    return Vec3(point.x, cut.y, point.y + cut.z);
  };
  return Group([&] {
    for (size_t band = 1; band < cuts.size(); ++band) {
      const Cut &low = cuts[band - 1], &high = cuts[band];
      for (int i = 0; i < sides; ++i) {
        // Face i joins corners i - 1 and i, so face 0, from the last corner to the first, is the
        // front; a section must be listed to suit. With 8 sides, faces 1 and 7 both count 1 and
        // face 4 counts 4, so kBackOnly (3) leaves faces 3, 4 and 5.
        const int eighthsFromFront = std::min(i, sides - i) * 8 / sides;
        if (eighthsFromFront < low.opening) continue;
        Face({corner(low, i - 1), corner(low, i), corner(high, i), corner(high, i - 1)},
             i == 0 ? low.front.value_or(low.color) : low.color);
      }
    }
    if (cuts.back().opening != kClosed) return;
    std::vector<Vec3> lid;
    for (int i = 0; i < sides; ++i) lid.push_back(corner(cuts.back(), i));
    Face(lid, cuts.back().color);
  });
}

Shape Tailor::Trunk(std::vector<Cut> cuts) {
  if (!IsNear())
    return Tube(std::move(cuts), {{0.8f, 0.95f}, {0.95f, -0.9f}, {-0.95f, -0.9f}, {-0.8f, 0.95f}});
  return Tube(std::move(cuts), {{0.58f, 1},
                                {1, 0.45f},
                                {1, -0.45f},
                                {0.55f, -1},
                                {-0.55f, -1},
                                {-1, -0.45f},
                                {-1, 0.45f},
                                {-0.58f, 1}});
}

Shape Tailor::Limb(std::vector<Cut> cuts) {
  if (!IsNear()) return Tube(std::move(cuts), {{1.1f, 0.7f}, {0, -1.3f}, {-1.1f, 0.7f}});
  return Tube(std::move(cuts),
              {{0.55f, 0.92f}, {1.04f, 0}, {0.55f, -0.92f}, {-0.55f, -0.92f}, {-1.04f, 0}, {-0.55f, 0.92f}});
}

Shape Tailor::Decal(const std::vector<Vec2>& outline, float z, Color color) {
  std::vector<Vec3> corners;
  for (const Vec2 point : outline) corners.emplace_back(point, z);
  // A negative z means the outline runs clockwise as seen from the front, so it is turned round to
  // face forward. The first corner stays put because the whole outline is seen from it. The first
  // three corners must not lie in one line, or they tell no direction.
  if (glm::cross(corners[1] - corners[0], corners[2] - corners[0]).z < 0)
    std::reverse(corners.begin() + 1, corners.end());
  return Face(corners, color);
}

Shape Tailor::Patch(Vec2 center, Vec2 half, float z, Color color) {
  const Vec2 across{half.x, -half.y};
  return Decal({center - half, center + across, center + half, center - across}, z, color);
}

Shape Tailor::Badge(Color color) {
  return Group([&] {
    switch (outfit.emblem) {
      case Emblem::None: break;
      case Emblem::Star: Decal(Rays(5, 0.42f), 0, color); break;
      case Emblem::Sun: Decal(Rays(8, 0.6f), 0, color); break;
      case Emblem::Crown:
        Decal({{0, -0.6f},
               {0.7f, -0.6f},
               {1, 0.6f},
               {0.36f, 0.05f},
               {0, 0.85f},
               {-0.36f, 0.05f},
               {-1, 0.6f},
               {-0.7f, -0.6f}},
              0, color);
        break;
      case Emblem::Tree:
        Decal({{0, 1}, {-0.6f, 0.1f}, {0.6f, 0.1f}}, 0, color);
        Decal({{-0.3f, 0.1f}, {-0.85f, -0.6f}, {0.85f, -0.6f}, {0.3f, 0.1f}}, 0, color);
        Patch({0, -0.8f}, {0.16f, 0.2f}, 0, color);
        break;
    }
  });
}

MeshRef Tailor::Done() {
  if (outfit.spectral) All().Paint(Ghostly).Glow(0.5f);
  return Finish();
}

}  // namespace valley::art::figures
