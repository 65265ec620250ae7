#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/math.h"

namespace valley {

// Ground as a grid of heights. Every cell is two triangles, split from its corner (column + 1, row) to its
// corner (column, row + 1); drawing, collision and navigation all keep to that.
struct HeightField {
  Vec2 origin{0};  // (x, z) of the first sample
  float spacing = 1;
  int columns = 0;  // samples along x
  int rows = 0;     // samples along z
  std::vector<float> heights;

  float& At(int column, int row) { return heights[static_cast<size_t>(row) * columns + column]; }
  float At(int column, int row) const { return heights[static_cast<size_t>(row) * columns + column]; }
  Vec3 Point(int column, int row) const {
    return {origin.x + column * spacing, At(column, row), origin.y + row * spacing};
  }

  // The height of the surface over (x, z); beyond the grid, that of its edge.
  float HeightAt(Vec2 place) const {
    const Vec2 grid = glm::clamp((place - origin) / spacing, Vec2(0), Vec2(columns - 1, rows - 1));
    const int column = std::min(static_cast<int>(grid.x), columns - 2);
    const int row = std::min(static_cast<int>(grid.y), rows - 2);
    const float u = grid.x - column, v = grid.y - row;
    const float east = At(column + 1, row), north = At(column, row + 1);
    if (u + v <= 1) return At(column, row) * (1 - u - v) + east * u + north * v;
    return At(column + 1, row + 1) * (u + v - 1) + east * (1 - v) + north * (1 - u);
  }
};

}  // namespace valley
