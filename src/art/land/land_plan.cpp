/*
 * Reads the land plan from a content file and measures distances to its shapes. ReadPlan works
 * through small readers that check each value where it is read, so that a failure names the value
 * at fault. Roads leave here already sampled as curves, and the other shapes stay as given. The
 * distance functions at the end are what terrain and scattering use to ask how near a place is to
 * an area, a road or the outline.
 */
#include "art/land/land_plan.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/content.h"

namespace valley::art {
namespace {

constexpr float kUsualShoulder = 14;
constexpr float kRoadStep = 3;

float Positive(const Content& value) {
  const auto number = value.As<float>();
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(number > 0)) value.Fail("must be more than 0");
  return number;
}

float PositiveOr(const Content& table, std::string_view field, float fallback) {
  return table.Has(field) ? Positive(table[field]) : fallback;
}

Vec2 ReadPoint(const Content& value) {
  const auto point = value.As<Vec2>();
  if (!kGroundExtent.Contains(point)) value.Fail("lies off the map");
  return point;
}

std::vector<Vec2> ReadPoints(const Content& list, size_t fewest) {
  std::vector<Vec2> points;
  for (const Content& point : list.Elements()) points.push_back(ReadPoint(point));
  if (points.size() < fewest) list.Fail("has too few points");
  // Only neighbours in the list are compared, so a line may come back to an earlier point.
  if (std::adjacent_find(points.begin(), points.end()) != points.end()) list.Fail("repeats a point");
  return points;
}

Area ReadArea(const Content& table) {
  // A circle becomes a rectangle of no size with a radius; the other form is a rectangle with
  // radius 0.
  if (table.Has("center")) {
    const auto center = ReadPoint(table["center"]);
    return {{center, center}, Positive(table["radius"])};
  }
  const Rect rect{ReadPoint(table["min"]), ReadPoint(table["max"])};
  // With max south or west of min, the rectangle does not even contain its own corner.
  if (!rect.Contains(rect.min)) table["max"].Fail("must lie north-east of min");
  return {rect};
}

Species ReadSpecies(const Content& name) { return name.OneOf(AllSpecies(), &SpeciesInfo::name).species; }

// A Catmull-Rom spline.
std::vector<Vec2> CurveThrough(const std::vector<Vec2>& points) {
  // Needs at least one point, for back() below; ReadPoints has already insisted on two.
  std::vector<Vec2> curve;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 from = points[i], to = points[i + 1];
    // The tangents are half the chord between a point's two neighbours. At either end of the line
    // the end point stands in for the missing neighbour, which leaves half of the segment itself.
    const Vec2 leaving = (to - points[i == 0 ? 0 : i - 1]) / 2.f;
    const Vec2 arriving = (points[std::min(i + 2, points.size() - 1)] - from) / 2.f;
    // Points 10 apart get 4 steps, at t = 0, 0.25, 0.5 and 0.75. The segment's end is left to the
    // next one as its start, so the last point of all is added after the loop.
    const float steps = std::ceil(glm::distance(from, to) / kRoadStep);
    for (int step = 0; step < steps; ++step) {
      const float t = step / steps;
      // This is the tangent part of the Hermite form. It vanishes at t = 0 and t = 1, so the curve
      // passes exactly through the given points.
      const Vec2 bend = t * (1 - t) * ((1 - t) * leaving - t * arriving);
      curve.push_back(glm::mix(from, to, glm::smoothstep(0.f, 1.f, t)) + bend);
    }
  }
  curve.push_back(points.back());
  return curve;
}

LandPlan::Wood ReadWood(const Content& table) {
  LandPlan::Wood wood{ReadArea(table), Positive(table["density"]), PositiveOr(table, "size", 1)};
  for (const Content& name : table["trees"].Elements()) wood.trees.push_back(ReadSpecies(name));
  // Scattering picks a tree from this list wherever the wood is the densest stand, so it must not
  // be empty.
  if (wood.trees.empty()) table["trees"].Fail("names no tree");
  return wood;
}

LandPlan ReadPlan(const Content& root) {
  LandPlan plan{.outline = ReadPoints(root["outline"], 3), .gorge = ReadPoints(root["gorge"], 2)};
  for (const Content& site : root.List("sites")) {
    plan.sites.push_back({site["name"].As<std::string>(), ReadArea(site), site["height"].As<float>(),
                          PositiveOr(site, "shoulder", kUsualShoulder), site.Or("meadow", false)});
  }
  for (const Content& knoll : root.List("knolls")) {
    plan.knolls.push_back({ReadPoint(knoll["center"]), Positive(knoll["radius"]), knoll["rise"].As<float>()});
  }
  for (const Content& road : root.List("roads")) {
    plan.roads.push_back({Positive(road["width"]), CurveThrough(ReadPoints(road["points"], 2))});
  }
  for (const Content& patch : root.List("patches")) plan.patches.push_back(ReadArea(patch));
  for (const Content& clearing : root.List("clearings")) {
    plan.clearings.push_back({ReadArea(clearing), clearing.Or("bald", false)});
  }
  for (const Content& wood : root.List("woods")) plan.woods.push_back(ReadWood(wood));
  for (const Content& plant : root.List("plants")) {
    plan.plants.push_back({ReadSpecies(plant["kind"]), ReadPoint(plant["at"]), PositiveOr(plant, "size", 1),
                           plant.Or("yaw", 0.f)});
  }
  return plan;
}

}  // namespace

float Area::DistanceTo(Vec2 point) const {
  // How far the point lies beyond the core's edge on each axis, negative within. For a 10 by 4
  // core with radius 1, a point (8, 6) from the centre gives (3, 4), so 5 - 1 = 4; the centre
  // itself gives (-5, -2), so -2 - 1 = -3.
  const Vec2 beyond = glm::abs(point - core.Center()) - core.Size() / 2.f;
  return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

LandPlan ReadLandPlan(const std::filesystem::path& file) { return Content::Read(file, ReadPlan); }

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // A segment of no length would divide zero by zero, so it counts as its starting point.
  const float share = from == to ? 0 : glm::dot(point - from, along) / glm::dot(along, along);
  return glm::distance(point, from + along * std::clamp(share, 0.f, 1.f));
}

float DistanceToLine(Vec2 point, std::span<const Vec2> line) {
  // A line of fewer than two points stays infinitely far away, which leaves a caller's std::min
  // untouched.
  float distance = kInfinity;
  for (size_t i = 1; i < line.size(); ++i) {
    distance = std::min(distance, DistanceToSegment(point, line[i - 1], line[i]));
  }
  return distance;
}

float DistanceToOutline(Vec2 point, std::span<const Vec2> outline) {
  float distance = kInfinity;
  bool inside = false;
  // Starting from the last point closes the outline. It must not be empty.
  Vec2 from = outline.back();
  for (const Vec2 to : outline) {
    distance = std::min(distance, DistanceToSegment(point, from, to));
    // Each edge that crosses the point's level to the east flips `inside`, so an odd number of
    // crossings means within. Level edges never straddle, which also keeps the division below from
    // dividing by zero.
    const bool straddles = (from.y > point.y) != (to.y > point.y);
    if (straddles && point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
    from = to;
  }
  return inside ? -distance : distance;
}

}  // namespace valley::art
