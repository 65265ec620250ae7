/*
 * Computes the shape of the land once and stores it in grids: distance to bare earth, depth into
 * the mountains and height. A height starts as the valley floor with its relief, is pulled level
 * around the sites, and then gets the mountains on top. The floor reads the finished bare-earth
 * grid, so that grid has to be filled before the heights. Members are initialised in the order of
 * their declaration, so reordering them in the class can break this.
 */
#include "art/land/terrain.h"

#include <algorithm>
#include <cmath>

#include "art/kit/noise.h"
#include "engine/base/parallel.h"

namespace valley::art {
namespace {

constexpr float kGroundSpacing = 4;
constexpr float kFloorHeight = 22;
constexpr float kRoadBank = 20;  // the distance from a road at which the land has its full relief
constexpr float kGorgeHalfWidth = 11;
constexpr float kFoothillWidth = 48;
constexpr float kFoothillHeight = 9;
constexpr float kCliffSlope = 2;

HeightField Sample(float spacing, const std::function<float(Vec2)>& measure) {
  HeightField grid = MakeGrid(spacing, 0);
  // Rows run in parallel and write separate samples, so `measure` is called from several threads
  // at once and must not change shared state.
  ParallelFor(grid.rows, [&](size_t index) {
    const int row = static_cast<int>(index);
    for (int column = 0; column < grid.columns; ++column) {
      grid.At(column, row) = measure(Flat(grid.Point(column, row)));
    }
  });
  return grid;
}

HeightField MeasureBareEarth(const LandPlan& plan) {
  // Distances start at 20 and are only ever lowered, so 20 also stands for anything further. A
  // road 4 wide gives 3 to a sample 5 from its middle, and -2 on the middle itself.
  HeightField grid = MakeGrid(1, kRoadBank);
  const auto lower = [&](Rect core, float radius, auto distanceTo) {
    const float reach = radius + kRoadBank;
    VisitSamples(grid, {core.min - reach, core.max + reach},
                 [&](Vec2 place, float& distance) { distance = std::min(distance, distanceTo(place)); });
  };
  for (const LandPlan::Road& road : plan.roads) {
    for (size_t i = 1; i < road.course.size(); ++i) {
      const Vec2 from = road.course[i - 1], to = road.course[i];
      lower({glm::min(from, to), glm::max(from, to)}, road.width / 2,
            [&](Vec2 place) { return DistanceToSegment(place, from, to) - road.width / 2; });
    }
  }
  for (const Area& patch : plan.patches) {
    // Small patches get a gentler edge so that the noise does not swallow them: a circle of radius
    // 4 gets 0.6, one of radius 10 the full 1.3.
    const float raggedness = std::min(1.3f, (patch.radius + patch.core.Size().x / 2) * 0.15f);
    lower(patch.core, patch.radius,
          [&](Vec2 place) { return patch.DistanceTo(place) + raggedness * Noise(place / 5.f, 3); });
  }
  // Runs after all roads and patches, so overlaps are roughened only once. Samples at the cap of
  // 20 are left alone.
  VisitSamples(grid, kGroundExtent, [](Vec2 place, float& distance) {
    if (distance < kRoadBank / 2) distance += 0.3f * Noise(place / 2.7f, 4);
  });
  return grid;
}

// Sharp crests between round-bottomed valleys, from 0 to 1.
float Ridges(Vec2 point, int seed) {
  const auto crest = [&](float scale, float turn) {
    const Vec2 turned = Flat(Yaw(turn) * Vec3(point.x, 0, point.y));
    // The fold at noise 0 makes the sharp crest. Each call advances the seed, so one Ridges uses
    // three in a row, and callers must leave that gap.
    return 1 - std::abs(Noise(turned * scale, seed++));
  };
  const float main = crest(1, 25), spurs = crest(2.1f, 70), ribs = crest(4.7f, 10);
  return main * main * (0.55f + 0.33f * spurs) + 0.12f * ribs;
}

// A wall of cliffs in two steps, whose buttresses and gullies come from pushing it in and out.
float CliffHeight(Vec2 place, float depth) {
  // The push fades in over the first 5 units, so it cannot move the foot of the cliff or lift the
  // ground at depth 0.
  const float pushed = depth + glm::smoothstep(0.f, 5.f, depth) * (3.5f * Noise(place / 8.f, 12));
  const float lower = 12 + 4 * Noise(place / 21.f, 11), upper = 9 + 9 * Noise(place / 60.f, 14);
  const float ledgeEnd = 13 + 5 * Noise(place / 15.f, 15);
  const float rubble = glm::smoothstep(0.f, 5.f, depth) * 1.2f * Noise(place / 3.1f, 13);
  // With all noise at 0, the wall climbs to 12 at depth 6, runs level to 13, and climbs again to
  // 21 at 17.5.
  return std::min(pushed * kCliffSlope, lower) + std::clamp((pushed - ledgeEnd) * kCliffSlope, 0.f, upper) +
         rubble;
}

// Wooded shoulders above the cliffs, and then range behind range.
float MountainHeight(Vec2 place, float depth) {
  if (depth <= 0) return 0;
  const float shoulders = glm::smoothstep(4.f, 90.f, depth) * (8 + 48 * Ridges(place / 115.f, 20));
  const float massif = 150 + 35 * Noise(place / 260.f, 16);
  const float peaks = glm::smoothstep(80.f, 290.f, depth) * massif * Ridges(place / 185.f, 30);
  return CliffHeight(place, depth) + shoulders + peaks;
}

}  // namespace

HeightField MakeGrid(float spacing, float value) {
  // The extra sample puts one on both borders: 121 by 137 at a spacing of 4. A spacing must divide
  // 480 and 544 evenly, or the grid stops short of the far edges.
  const glm::ivec2 samples = kGroundExtent.Size() / spacing + 1.f;
  return {kGroundExtent.min, spacing, samples.x, samples.y, std::vector<float>(samples.x * samples.y, value)};
}

Terrain::Terrain(const LandPlan& plan)
    : plan_(plan),
      bareEarth_(MeasureBareEarth(plan)),
      intoMountains_(Sample(kGroundSpacing, [this](Vec2 place) { return MeasureIntoMountains(place); })),
      ground_(std::make_shared<const HeightField>(
          Sample(kGroundSpacing, [this](Vec2 place) { return TrueHeight(place); }))) {}

Vec3 Terrain::NormalAt(Vec2 place) const {
  // The two heights lie 1 apart, so their difference is the slope and matches the 1 used for y.
  // Ground rising 1 in 1 has a y of about 0.71.
  const auto fall = [&](Vec2 step) { return HeightAt(place - step) - HeightAt(place + step); };
  return Normalized({fall({0.5f, 0}), 1, fall({0, 0.5f})});
}

float Terrain::TrueHeight(Vec2 place) const {
  const float depth = MeasureIntoMountains(place);
  return Levelled(place, FloorHeight(place, depth)) + MountainHeight(place, depth);
}

float Terrain::MeasureIntoMountains(Vec2 place) const {
  const float cliffsInside = 11 + 4 * Noise(place / 17.f, 10);
  // The minimum lets the gorge cut through the mountains: 60 outside the outline but 3 from the
  // gorge's line, the depth is -8, which is valley floor.
  return std::min(DistanceToOutline(place, plan_.outline) + cliffsInside,
                  DistanceToLine(place, plan_.gorge) - kGorgeHalfWidth);
}

float Terrain::FloorHeight(Vec2 place, float intoMountains) const {
  // Rises from 0 at 48 before the mountains to 1 at their foot. Squared, it starts gently: halfway
  // adds 2.25 before noise.
  const float foothill = std::clamp(1 + intoMountains / kFoothillWidth, 0.f, 1.f);
  float relief = foothill * foothill * kFoothillHeight * (1 + 0.5f * Noise(place / 37.f, 1));
  relief += 1.3f * LayeredNoise(place / 26.f, 2, 5) + 0.14f * Noise(place / 3.3f, 7);
  for (const LandPlan::Knoll& knoll : plan_.knolls) {
    relief += knoll.rise * glm::smoothstep(knoll.radius, 0.f, glm::distance(place, knoll.center));
  }
  const float offRoad = glm::smoothstep(0.f, kRoadBank, FromBareEarth(place));
  // Relief shrinks to a quarter on bare earth, but the broad swell stays outside the factor, so
  // roads follow it in full.
  return kFloorHeight + 1.5f * Noise(place / 70.f, 2) + relief * glm::mix(0.25f, 1.f, offRoad);
}

// Every site pulls the ground to its height, the harder the nearer it is, and on itself outweighs all else.
float Terrain::Levelled(Vec2 place, float height) const {
  constexpr float kMargin = kGroundSpacing * 0.75f;  // for the samples between which a site's edge falls
  float sum = height, weights = 1;
  for (const LandPlan::Site& site : plan_.sites) {
    const float distance = site.area.DistanceTo(place);
    const float ease = glm::smoothstep(0.f, site.shoulder, distance - kMargin);
    // The land's own height has weight 1. Up to 3 outside a site the weight is 1000, since the
    // small term prevents a division by zero, and past the shoulder it is 0. On the site it is 100
    // times as much, so the shoulder of a neighbour cannot tilt it.
    const float weight = (1 - ease) / (ease + 1e-3f) * (distance <= 0 ? 100 : 1);
    sum += weight * site.height;
    weights += weight;
  }
  return sum / weights;
}

}  // namespace valley::art
