#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include <vector>

#include "engine/navigation/navigation.h"

namespace valley {

class BakeGeometry;

// A place on the mesh.
struct NavPoint {
  dtPolyRef polygon = 0;
  Vec3 position{0};
};

// The walkable polygons of some scenery. It never changes, and refers to no scene.
class NavMesh {
 public:
  NavMesh(const BakeGeometry& geometry, const NavMeshSettings& settings);

  const dtNavMesh& Polygons() const { return polygons_; }
  const NavMeshSettings& Settings() const { return settings_; }
  // One can walk between two polygons exactly when they are of the same island.
  int IslandOf(dtPolyRef polygon) const {
    return islands_[polygons_.decodePolyIdTile(polygon)][polygons_.decodePolyIdPoly(polygon)];
  }

 private:
  void AddTiles(const BakeGeometry& geometry);
  void FindIslands(const BakeGeometry& geometry);
  std::vector<dtPolyRef> FloodIsland(dtPolyRef seed, int island);
  bool IsFitToStandOn(const std::vector<dtPolyRef>& island, const BakeGeometry& geometry) const;

  NavMeshSettings settings_;
  dtNavMesh polygons_;
  std::vector<std::vector<int>> islands_;  // by tile and polygon
};

}  // namespace valley
