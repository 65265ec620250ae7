/*
 * Makes a collision shape of a grid of heights, each cell split into two triangles along one
 * diagonal. A raycast walks the cells under the ray, passes over those it stays above, and solves
 * for the crossing in the others. Contact searches get the triangles of the cells around a region
 * instead. Both must split cells along the same diagonal.
 */
#include <algorithm>

#include "engine/physics/shape.h"

namespace valley {
namespace {

using Cell = glm::ivec2;

class HeightFieldShape final : public SurfaceShape {
 public:
  // A cell lies between samples, so the last one is two less than the count: 5 columns give cells
  // 0 to 3, and with a spacing of 2 the field ends 8 from its origin. It reads field_, which must
  // be declared before lastCell_.
  explicit HeightFieldShape(std::shared_ptr<const HeightField> field)
      : field_(std::move(field)), lastCell_(field_->columns - 2, field_->rows - 2) {
    const auto [lowest, highest] = std::ranges::minmax(field_->heights);
    const Vec2 end = field_->origin + Vec2(lastCell_ + 1) * field_->spacing;
    localBounds_ = {{field_->origin.x, lowest, field_->origin.y}, {end.x, highest, end.y}};
  }

  bool IsGround() const override { return true; }

 private:
  Vec2 ToGrid(Vec3 point) const { return (Flat(point) - field_->origin) / field_->spacing; }
  // Points beyond the edge count as being in the nearest edge cell.
  Cell CellAt(Vec3 point) const { return glm::clamp(Cell(ToGrid(point)), Cell(0), lastCell_); }
  float TopOf(Cell cell) const {
    return std::max(std::max(field_->At(cell.x, cell.y), field_->At(cell.x + 1, cell.y)),
                    std::max(field_->At(cell.x, cell.y + 1), field_->At(cell.x + 1, cell.y + 1)));
  }

  // Walks the cells under the ray, nearest first.
  std::optional<SurfaceHit> RaycastLocally(const Ray& ray, Span span) const override {
    const Vec2 start = ToGrid(ray.origin), pace = Flat(ray.direction) / field_->spacing;
    Cell cell = CellAt(ray.origin + ray.direction * span.from);
    // Distance along the ray to the cell's next grid line. From 2.25 in cell 2, a pace of 0.5
    // leaves at (3 - 2.25) / 0.5 = 1.5, and a pace of -0.5 at (2 - 2.25) / -0.5 = 0.5.
    const auto exitAlong = [&](int axis) {
      return pace[axis] == 0 ? kInfinity : (cell[axis] + (pace[axis] > 0) - start[axis]) / pace[axis];
    };
    Vec2 exits{exitAlong(0), exitAlong(1)};
    for (float from = span.from;;) {
      const int axis = exits.x < exits.y ? 0 : 1;
      // Rounding may put a crossing slightly behind the ray's progress; the clamp keeps the
      // stretch from running backwards.
      const float to = std::clamp(exits[axis], from, span.to);
      const float lowest = ray.origin.y + ray.direction.y * (ray.direction.y < 0 ? to : from);
      if (lowest <= TopOf(cell)) {
        if (const auto hit = RaycastCell(ray, {from, to}, cell)) return hit;
      }
      cell[axis] += pace[axis] > 0 ? 1 : -1;
      if (to >= span.to || cell[axis] < 0 || cell[axis] > lastCell_[axis]) return std::nullopt;
      exits[axis] = exitAlong(axis);
      from = to;
    }
  }

  // The ray's height over the ground changes evenly on either side of the diagonal. Looking for where it
  // turns negative leaves no crack between triangles.
  std::optional<SurfaceHit> RaycastCell(const Ray& ray, Span span, Cell cell) const {
    const auto pointAt = [&](float distance) { return ray.origin + ray.direction * distance; };
    const auto clearance = [&](float distance) {
      return pointAt(distance).y - field_->HeightAt(Flat(pointAt(distance)));
    };
    const auto pastDiagonal = [&](float distance) {
      const Vec2 within = ToGrid(pointAt(distance)) - Vec2(cell);
      return within.x + within.y - 1;
    };
    const float before = pastDiagonal(span.from), after = pastDiagonal(span.to);
    // With -0.5 before and 0.25 after, the ray meets the diagonal at -0.5 / -0.75, two thirds of
    // the way.
    const float middle =
        before * after < 0 ? glm::mix(span.from, span.to, before / (before - after)) : span.to;
    for (const auto [from, to] : {Span{span.from, middle}, Span{middle, span.to}}) {
      const float above = clearance(from), below = clearance(to);
      // Only a crossing from above counts, so a ray from beneath passes through. If the diagonal
      // is not crossed, the second stretch has no length and is skipped, its two clearances being
      // equal. What remains has above - below greater than zero: 0.3 and -0.1 hit at 0.75.
      if (above < 0 || below >= 0) continue;
      return SurfaceHit{glm::mix(from, to, above / (above - below)),
                        NormalOf(cell, pastDiagonal((from + to) / 2) > 0)};
    }
    return std::nullopt;
  }

  // Not of unit length: a rise of 1 along x with a spacing of 2 gives (-1, 2, 0). The far half
  // takes its slopes from the cell's opposite edges.
  Vec3 NormalOf(Cell cell, bool farHalf) const {
    const int column = cell.x + farHalf, row = cell.y + farHalf;
    return {field_->At(cell.x, row) - field_->At(cell.x + 1, row), field_->spacing,
            field_->At(column, cell.y) - field_->At(column, cell.y + 1)};
  }

  void AppendLocalTriangles(const Bounds& region, std::vector<Vec3>& corners) const override {
    const Cell first = CellAt(region.min), last = CellAt(region.max);
    for (int row = first.y; row <= last.y; ++row) {
      for (int column = first.x; column <= last.x; ++column) {
        // Only cells wholly below the region are left out; ground above it stays, so that
        // something sunk beneath the surface still finds it.
        if (TopOf({column, row}) < region.min.y) continue;
        const Vec3 east = field_->Point(column + 1, row), north = field_->Point(column, row + 1);
        corners.insert(corners.end(), {field_->Point(column, row), north, east, east, north,
                                       field_->Point(column + 1, row + 1)});
      }
    }
  }

  std::shared_ptr<const HeightField> field_;
  Cell lastCell_;
};

}  // namespace

std::unique_ptr<Shape> MakeHeightFieldShape(std::shared_ptr<const HeightField> field) {
  return std::make_unique<HeightFieldShape>(std::move(field));
}

}  // namespace valley
