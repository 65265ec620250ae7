/*
 * Builds round solids from rings of corners, joining each ring to the next by a band of faces. A
 * skin stacks level rings and paints them facet by facet, a wire tilts its rings along a path, and
 * a hoop carries a closed section round a circle. Corners are paired by index, so neighbouring
 * rings need equally many.
 */
#include "art/items/skin.h"

namespace valley::art {

// The painter holds its own copy of the colour, so it may outlive this call.
FacetPainter Striped(Color color) {
  return [=](const Facet& facet) {
    return facet.color.Shaded(facet.color == color && facet.side % 2 ? 0.83f : 1);
  };
}

// Needs at least one course. The painter is asked about the bands but not the caps, so the last
// course's colour shows only on the top of an unlined skin.
Shape Skin(MeshBuilder& b, const std::vector<Course>& courses, const SkinStyle& style) {
  const auto ringOf = [&](const Course& course) {
    return Ring({0, course.height, course.forward}, Vec2(1, style.depth) * course.radius, style.sides);
  };
  return b.Group([&] {
    auto low = ringOf(courses.front());
    if (!style.lining) b.Face({low.rbegin(), low.rend()}, courses.front().color);
    for (int course = 0; course + 1 < std::ssize(courses); ++course) {
      const auto high = ringOf(courses[course + 1]);
      for (int side = 0; side < style.sides; ++side) {
        const int next = (side + 1) % style.sides;
        const Facet facet{course, side, AngleDelta(0, 360.f * next / style.sides), courses[course].color};
        const Color color = style.paint ? style.paint(facet) : facet.color;
        // Skips the lining as well, so a cleared facet is a hole right through.
        if (color == kClear) continue;
        b.Face({low[side], low[next], high[next], high[side]}, color);
        if (style.lining) b.Face({high[side], high[next], low[next], low[side]}, *style.lining);
      }
      low = high;
    }
    if (!style.lining) b.Face(low, courses.back().color);
  });
}

// Needs two or more points, as one alone would make the share below 0 / 0. The radius changes by
// index, not distance: the middle one of five points gets the mean.
Shape Wire(MeshBuilder& b, const std::vector<Vec3>& points, Vec2 radii, Color color, int sides) {
  const size_t last = points.size() - 1;
  std::vector<std::vector<Vec3>> rings;
  Quat turn = kNoRotation;
  for (size_t i = 0; i <= last; ++i) {
    // Each ring is turned from the one before by the least amount, so that the wire never twists.
    const Vec3 heading = Normalized(points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0]);
    turn = Quat(turn * kUp, heading) * turn;
    const float radius = glm::mix(radii[0], radii[1], static_cast<float>(i) / last);
    for (Vec3& corner : rings.emplace_back(Ring(Vec3(0), Vec2(radius), sides)))
      corner = points[i] + turn * corner;
  }
  return b.Loft(rings, color);
}

Shape Hoop(MeshBuilder& b, float radius, float gauge, int corners, Color color) {
  // The diamond's first corner is repeated at the end to close the tube.
  const std::vector<Vec2> section = {
      {radius, -gauge}, {radius + gauge, 0}, {radius, gauge}, {radius - gauge, 0}, {radius, -gauge}};
  return b
      .Group([&] {
        for (size_t i = 1; i < section.size(); ++i) {
          const auto low = Ring(kUp * section[i - 1].y, Vec2(section[i - 1].x), corners);
          const auto high = Ring(kUp * section[i].y, Vec2(section[i].x), corners);
          for (int side = 0; side < corners; ++side) {
            const int next = (side + 1) % corners;
            b.Face({low[side], low[next], high[next], high[side]}, color);
          }
        }
      })
      .Turn({90, 0, 0});
}

}  // namespace valley::art
