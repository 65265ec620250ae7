#pragma once

#include <recastnavigation/DetourAlloc.h>

#include <memory>

#include "engine/navigation/bake_geometry.h"

namespace valley {

// The coarsest grid on which a doorway 1.4 wide stays open however it is turned.
inline constexpr float kCellSize = 0.2f;
inline constexpr int kTileCells = 96;
inline constexpr float kTileSize = kTileCells * kCellSize;

struct BakedTile {
  struct Free {
    void operator()(unsigned char* bytes) const { dtFree(bytes); }
  };

  std::unique_ptr<unsigned char, Free> data;  // none where there is nothing to walk on
  int size = 0;
};

// Tiles are counted from the least corner of the geometry's region.
BakedTile BakeTile(const BakeGeometry& geometry, const NavMeshSettings& settings, int column, int row);

}  // namespace valley
