/*
 * Builds roof coverings, spires and chimneys into a mesh builder, with fewer pieces for those seen
 * from afar. A slope is laid out flat along z, course by course, and tilted once it is complete,
 * so the code for a course needs no knowledge of the pitch. A pitched roof is two such slopes back
 * to back with a ridge over the joint.
 */
#include <cmath>

#include "art/kit/noise.h"
#include "art/props/building.h"
#include "art/props/parts.h"

namespace valley::art {
namespace {

using namespace palette;

// How a covering is laid.
struct Lay {
  float thickness;  // of the slab under it
  float course;     // from one course to the next, down the slope
  float piece;      // width of a tile or a bundle
  float lip;        // how far each course stands above the next
  float ragged;
};

Lay LayOf(const Roofing& roofing) {
  if (roofing.kind == Roofing::Kind::Thatch) return {0.3f, 1.25f, 0.6f, 0.17f, 0.11f};
  return {0.13f, 0.62f, 0.85f, 0.08f, 0.02f};
}

// One course of a slope that lies flat, with its upper edge at z = `from` and its lower at `to`.
void Course(MeshBuilder& b, Detail detail, float length, Vec2 span, const Roofing& roofing) {
  const Lay lay = LayOf(roofing);
  const bool near = detail == Detail::Near;
  // Rounding down keeps tiles at their full width or more, unless the minimum of two applies: a
  // length of 6 gives 6 / 0.85 = 7 tiles.
  const int pieces = near ? std::max(2, static_cast<int>(length / lay.piece)) : 1;
  // Corner i of an edge. The noise for x leaves z out, so both edges of the course and
  // neighbouring pieces share their joints. The outermost corners stay put to keep the verge
  // straight.
  const auto edge = [&](int i, float z, float y) {
    const bool inner = i > 0 && i < pieces;
    const float x = length * ((i + (inner ? 0.3f * Speckle({i, span[0], length}) : 0)) / pieces - 0.5f);
    return Vec3(x, lay.thickness + y, z + (inner && y > 0 ? lay.ragged * Speckle({x, z, 0}) : 0));
  };
  for (int i = 0; i < pieces; ++i) {
    const Color mossy = Mix(roofing.color, kMoss, near && b.random.Chance(0.08f) ? 0.22f : 0);
    b.Face({edge(i, span[1], lay.lip), edge(i + 1, span[1], lay.lip), edge(i + 1, span[0], 0),
            edge(i, span[0], 0)},
           Weathered(b, mossy, near ? 0.06f : 0.02f))
        .Paint([&](Vec3 corner, Color color) { return color.Shaded(corner.z > span[0] ? 1.05f : 0.88f); });
    if (near && roofing.kind == Roofing::Kind::Thatch) {
      b.Face({edge(i, span[1], 0), edge(i + 1, span[1], 0), edge(i + 1, span[1], lay.lip),
              edge(i, span[1], lay.lip)},
             roofing.color.Shaded(0.76f));
    }
  }
  // Closes the front under the lip. Near thatch has done so piece by piece, following its ragged
  // edge.
  if (!near || roofing.kind != Roofing::Kind::Thatch)
    Panel(b, {length, lay.lip}, roofing.color.Shaded(0.66f), {0, lay.thickness + lay.lip / 2, span[1]});
  if (near) {
    b.Triangle(edge(0, span[0], 0), edge(0, span[1], 0), edge(0, span[1], lay.lip),
               roofing.color.Shaded(0.8f))
        .Mirror();
  }
}

void Ridge(MeshBuilder& b, Detail detail, float length, float height, const Roofing& roofing) {
  const bool thatch = roofing.kind == Roofing::Kind::Thatch;
  const float radius = thatch ? 0.42f : 0.17f;
  const Vec3 end{length / 2 + 0.06f, height + (thatch ? 0.17f : 0.1f), 0};
  b.Rod(end * Vec3(-1, 1, 1), end, Vec2(radius), detail == Detail::Near ? 6 : 4, roofing.color.Shaded(0.8f));
  if (!thatch || detail != Detail::Near) return;
  // Crossed sticks hold the thatch down.
  for (const float share : {-0.85f, -0.3f, 0.3f, 0.85f}) {
    // The two sticks of a pair cross about 0.5 above the ridge's axis, clear of its radius of
    // 0.42.
    for (const float side : {-1, 1}) {
      const Vec3 at = end * Vec3(share, 1, 1);
      Strut(b, at + Vec3(0, -0.15f, 0.68f * side), at + Vec3(0, 0.75f, -0.25f * side), 0.07f, kWoodDark);
    }
  }
}

}  // namespace

Shape RoofSlope(MeshBuilder& b, Detail detail, Vec3 size, const Roofing& roofing) {
  const Lay lay = LayOf(roofing);
  const float fall = std::hypot(size.y, size.z);
  const int courses =
      detail == Detail::Far ? 1 : std::max(2, static_cast<int>(std::round(fall / lay.course)));
  const Color slab =
      roofing.kind == Roofing::Kind::Thatch ? roofing.color.Shaded(0.78f) : kWoodDark.Shaded(1.15f);
  return b
      .Group([&] {
        const float x = size.x / 2, y = lay.thickness;
        b.Face({{-x, 0, 0}, {x, 0, 0}, {x, 0, fall}, {-x, 0, fall}}, Mix(slab, kWood, 0.5f));
        b.Face({{x, 0, fall}, {x, 0, 0}, {x, y, 0}, {x, y, fall}}, slab).Mirror();
        Panel(b, {size.x, y}, slab, {0, y / 2, fall});
        for (int i = 0; i < courses; ++i)
          Course(b, detail, size.x, Vec2(i, i + 1) * (fall / courses), roofing);
      })
      .Turn({glm::degrees(std::atan2(size.y, size.z)), 0, 0})
      .Move(kUp * size.y);
}

Shape PitchedRoof(MeshBuilder& b, Detail detail, Vec3 size, const Roofing& roofing, float overhang) {
  // Carries the slope past the walls at the same pitch. A rise of 1.9 over a depth of 5.6 with an
  // overhang of 0.5 puts the eaves 0.5 * 1.9 / 2.8 = 0.34 below the wall tops, while the peak
  // stays at size.y.
  const float drop = overhang * size.y * 2 / size.z;
  const Vec3 slope{size.x + 2 * overhang, size.y + drop, size.z / 2 + overhang};
  return b.Group([&] {
    for (const float yaw : {0, 180}) RoofSlope(b, detail, slope, roofing).Move(-kUp * drop).Turn({0, yaw, 0});
    Ridge(b, detail, slope.x, size.y, roofing);
    if (detail != Detail::Near || roofing.kind == Roofing::Kind::Thatch) return;
    // The boards along the verges cross at the peak.
    for (const float side : {-1, 1}) {
      // The 0.01 sets the two boards apart in x, so their faces do not share a plane where they
      // cross.
      const Vec3 eave{slope.x / 2 + side * 0.01f, 0.04f - drop, side * slope.z},
          peak{eave.x, size.y + 0.04f, 0};
      b.Beam(eave, peak + Normalized(peak - eave) * overhang, {0.08f, 0.24f}, kWoodDark).Mirror();
    }
  });
}

Shape Spire(MeshBuilder& b, Detail detail, Vec2 size, int sides, Color color) {
  const int tiers = detail == Detail::Near ? 6 : 3;
  const auto radius = [&](float share) { return size.x * std::pow(1 - share, 1.35f); };
  return b.Group([&] {
    for (int i = 0; i < tiers; ++i) {
      const float low = 1.f * i / tiers, high = (i + 1.f) / tiers;
      // Each tier starts 0.07 wider than the one below it ends, and the last closes in a point.
      b.Lathe({{radius(low) + 0.07f, low * size.y}, {radius(high), high * size.y}}, sides,
              Weathered(b, color, 0.06f));
    }
  });
}

// `top` is the mouth of the pot, 0.45 above the stonework. The stack keeps its place far off,
// where the pot is left out.
Shape Chimney(MeshBuilder& b, Detail detail, Vec3 top, float height) {
  return b
      .Group([&] {
        Walls(b, detail == Detail::Near ? detail : Detail::Far, {0.8f, height, 0.8f},
              {Walling::Stone, kStone});
        b.Box({1, 0.18f, 1}, kStoneDark.Shaded(1.2f), kUp * height);
        if (detail != Detail::Far) b.Lathe({{0.26f, height}, {0.2f, height + 0.45f}}, 5, kTile);
      })
      .Move(top - kUp * (height + 0.45f));
}

}  // namespace valley::art
