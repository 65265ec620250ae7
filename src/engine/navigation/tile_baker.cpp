/*
 * Turns the triangles around one square of the map into a block of Detour tile data, or into an
 * empty tile where nothing can be walked on. A TileBaker is made for each tile, and its stages
 * hand their results on through its members, from voxels_ to floor_ to polygons_, so their order
 * is fixed. The tile is worked out with a border of extra cells round it, which is gone again from
 * the polygons. A Recast or Detour call that fails ends the bake with an Error.
 */
#include "engine/navigation/tile_baker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"

namespace valley {
namespace {

constexpr float kCellHeight = 0.05f;
constexpr int kBorderMargin = 3;       // cells that Recast needs round a tile, beyond the agent's radius
constexpr int kSmallestRegion = 16;    // cells
// 400 cells are 400 * 0.2 * 0.2 = 16 square units, a patch of 4 by 4.
constexpr int kMergedRegion = 400;     // cells; smaller regions join a neighbour
constexpr float kOutlineError = 1.2f;  // cells
constexpr int kLongestEdge = 0;        // cells; no limit
// Heights need only be good enough to start a ray from: agents stand on the colliders themselves.
constexpr float kHeightSampleSpacing = 1.6f;
constexpr float kHeightError = 0.2f;
constexpr unsigned short kWalkableFlag = 1;

// Rounds to the nearest, since a float quotient that should be 96 can fall just short, and
// truncating would lose a cell.
int WholeCells(float length, float cell) { return static_cast<int>(std::lround(length / cell)); }

// Takes one tile through Recast's stages: triangles, voxels, open floor, polygons.
class TileBaker {
 public:
  TileBaker(const NavMeshSettings& settings, int column, int row)
      : settings_(settings),
        column_(column),
        row_(row),
        radius_(WholeCells(settings.agentRadius, kCellSize)),
        headroom_(WholeCells(settings.agentHeight, kCellHeight)),
        climb_(WholeCells(settings.stepHeight, kCellHeight)),
        border_(radius_ + kBorderMargin) {}

  BakedTile Bake(const BakeGeometry& geometry) {
    const Bounds box = BoxWithin(geometry.Region());
    const std::vector<Vec3> corners = geometry.TrianglesNear(box);
    // Rasterize takes the address of the first corner, so it must not be given an empty list.
    if (corners.empty()) return {};
    Rasterize(corners, box);
    FindFloor();
    TracePolygons();
    return polygons_.npolys > 0 ? Pack() : BakedTile{};
  }

 private:
  void Require(bool done) const {
    if (!done) throw Error("cannot bake tile ({}, {}) of the navigation mesh", column_, row_);
  }

  // At a radius of 2 cells the border is 5 cells, or 1 unit a side, and a full tile spans 96 + 10
  // = 106 cells. Tiles at the far edge stop at the region's end. The infinite height leaves
  // region.max.y as the top.
  Bounds BoxWithin(const Bounds& region) const {
    const Vec3 start = region.min + Vec3(column_, 0, row_) * kTileSize;
    const Vec3 end = glm::min(start + Vec3(kTileSize, kInfinity, kTileSize), region.max);
    const Vec3 border(border_ * kCellSize);
    return {start - border, end + border};
  }

  void Rasterize(const std::vector<Vec3>& corners, const Bounds& box) {
    const float leastUpright = std::cos(glm::radians(settings_.steepestSlope));
    std::vector<unsigned char> areas;
    for (size_t i = 0; i < corners.size(); i += 3) {
      const Vec3 normal = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
      // Compares without normalizing: with a limit of 45 degrees, a normal of (0, 8, 6) has length
      // 10, and 8 > 7.07 passes. Triangles that face down or have no area fail. Those that fail
      // are still rasterized, as obstacles.
      areas.push_back(normal.y > leastUpright * glm::length(normal) ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    Require(rcCreateHeightfield(&context_, voxels_, WholeCells(box.Size().x, kCellSize),
                                WholeCells(box.Size().z, kCellSize), &box.min.x, &box.max.x, kCellSize,
                                kCellHeight));
    Require(rcRasterizeTriangles(&context_, &corners[0].x, areas.data(), static_cast<int>(areas.size()),
                                 voxels_, climb_));
  }

  void FindFloor() {
    // Must come before the other two filters: it makes low steps walkable again, and would undo
    // what they rule out.
    rcFilterLowHangingWalkableObstacles(&context_, climb_, voxels_);
    rcFilterLedgeSpans(&context_, headroom_, climb_, voxels_);
    rcFilterWalkableLowHeightSpans(&context_, headroom_, voxels_);
    Require(rcBuildCompactHeightfield(&context_, headroom_, climb_, voxels_, floor_));
    // A slanting wall has already gained more from the grid than a straight one. Eroding a cell at a time
    // takes less on the slant, and so evens that out.
    for (int i = 0; i < radius_; ++i) Require(rcErodeWalkableArea(&context_, 1, floor_));
  }

  void TracePolygons() {
    rcContourSet outlines;
    Require(rcBuildDistanceField(&context_, floor_));
    // Needs the distance field just built. Regions under the smallest size are dropped unless they
    // reach the tile's border, as they may go on beyond it.
    Require(rcBuildRegions(&context_, floor_, border_, kSmallestRegion, kMergedRegion));
    Require(rcBuildContours(&context_, floor_, kOutlineError, kLongestEdge, outlines));
    // With no floor left there are no outlines; polygons_ then stays empty and Bake returns an
    // empty tile, not an error.
    if (outlines.nconts > 0) Require(rcBuildPolyMesh(&context_, outlines, DT_VERTS_PER_POLYGON, polygons_));
  }

  BakedTile Pack() {
    const std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> heights(rcAllocPolyMeshDetail(),
                                                                                     rcFreePolyMeshDetail);
    Require(heights && rcBuildPolyMeshDetail(&context_, polygons_, floor_, kHeightSampleSpacing, kHeightError,
                                             *heights));
    // Detour's query filter passes only polygons that share a flag with it, so one left at zero
    // could never be walked on.
    std::fill_n(polygons_.flags, polygons_.npolys, kWalkableFlag);
    dtNavMeshCreateParams params{.verts = polygons_.verts,
                                 .vertCount = polygons_.nverts,
                                 .polys = polygons_.polys,
                                 .polyFlags = polygons_.flags,
                                 .polyAreas = polygons_.areas,
                                 .polyCount = polygons_.npolys,
                                 .nvp = polygons_.nvp,
                                 .detailMeshes = heights->meshes,
                                 .detailVerts = heights->verts,
                                 .detailVertsCount = heights->nverts,
                                 .detailTris = heights->tris,
                                 .detailTriCount = heights->ntris,
                                 .tileX = column_,
                                 .tileY = row_,
                                 .walkableHeight = settings_.agentHeight,
                                 .walkableRadius = settings_.agentRadius,
                                 .walkableClimb = settings_.stepHeight,
                                 .cs = kCellSize,
                                 .ch = kCellHeight,
                                 .buildBvTree = true};
    // These bounds are the tile's own, as Recast took the border off when it traced the outlines.
    rcVcopy(params.bmin, polygons_.bmin);
    rcVcopy(params.bmax, polygons_.bmax);
    unsigned char* data = nullptr;
    BakedTile tile;
    Require(dtCreateNavMeshData(&params, &data, &tile.size));
    // Detour allocated the block, so it goes to the owner that releases it with dtFree. It holds
    // copies, so the heights and polygons may go.
    tile.data.reset(data);
    return tile;
  }

  const NavMeshSettings& settings_;
  int column_, row_;
  int radius_, headroom_, climb_, border_;  // in cells
  // False turns off Recast's logging and timers.
  rcContext context_{false};
  rcHeightfield voxels_;
  rcCompactHeightfield floor_;
  rcPolyMesh polygons_;
};

}  // namespace

BakedTile BakeTile(const BakeGeometry& geometry, const NavMeshSettings& settings, int column, int row) {
  return TileBaker(settings, column, row).Bake(geometry);
}

}  // namespace valley
