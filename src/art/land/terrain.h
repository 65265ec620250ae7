#pragma once

#include <memory>

#include "art/land/land_plan.h"
#include "engine/base/height_field.h"

namespace valley::art {

// The shape of the land that a plan describes. The plan must outlive it.
class Terrain {
 public:
  explicit Terrain(const LandPlan& plan);

  const LandPlan& Plan() const { return plan_; }
  const std::shared_ptr<const HeightField>& Ground() const { return ground_; }
  float HeightAt(Vec2 place) const { return ground_->HeightAt(place); }
  Vec3 NormalAt(Vec2 place) const;
  // The height that the ground is sampled from, which goes on beyond its edge.
  float TrueHeight(Vec2 place) const;

  // The distance to the edge of the nearest road or patch of bare earth, negative on it.
  float FromBareEarth(Vec2 place) const { return bareEarth_.HeightAt(place); }
  // The distance past the foot of the cliffs, negative in the valley.
  float IntoMountains(Vec2 place) const { return intoMountains_.HeightAt(place); }

 private:
  float MeasureIntoMountains(Vec2 place) const;
  float FloorHeight(Vec2 place, float intoMountains) const;
  float Levelled(Vec2 place, float height) const;

  const LandPlan& plan_;
  HeightField bareEarth_;
  HeightField intoMountains_;
  std::shared_ptr<const HeightField> ground_;
};

// A grid over the ground's extent, for heights or for any other number that varies from place to place.
HeightField MakeGrid(float spacing, float value);

// Calls `visit(place, value)` for the samples of a grid that lie in `region`.
template <class Visitor>
void VisitSamples(HeightField& grid, Rect region, Visitor&& visit) {
  const Vec2 last(grid.columns - 1, grid.rows - 1);
  const glm::ivec2 from =
      glm::clamp(glm::ceil((region.min - grid.origin) / grid.spacing), Vec2(0), last + 1.f);
  const glm::ivec2 to = glm::clamp(glm::floor((region.max - grid.origin) / grid.spacing), Vec2(-1), last);
  for (int row = from.y; row <= to.y; ++row) {
    for (int column = from.x; column <= to.x; ++column)
      visit(Flat(grid.Point(column, row)), grid.At(column, row));
  }
}

}  // namespace valley::art
