/*
 * Bakes scenery into a Detour mesh and sorts its polygons into islands. Tiles are baked in
 * parallel but added one after another. Once all are in, a flood along the links numbers each
 * island, and islands that are too small or lie inside solids lose their flags. They keep their
 * numbers, so IslandOf still answers for them.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <bit>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/error.h"
#include "engine/base/parallel.h"
#include "engine/navigation/bake_geometry.h"
#include "engine/navigation/tile_baker.h"

namespace valley {
namespace {

constexpr int kNoIsland = -1;
constexpr unsigned kReferenceBits = 22;  // that Detour has for numbering tiles and their polygons
constexpr int kMostTiles = 1 << 12;
constexpr float kSmallestIsland = 1.5f;  // square metres; smaller ones are the tops of crates and posts

struct Outline {
  Vec3 center{0};
  float area = 0;
};

Outline OutlineOf(const dtNavMesh& polygons, dtPolyRef reference) {
  const dtMeshTile* tile = nullptr;
  const dtPoly* polygon = nullptr;
  polygons.getTileAndPolyByRefUnsafe(reference, &tile, &polygon);
  const auto corner = [&](int i) { return glm::make_vec3(&tile->verts[3 * polygon->verts[i]]); };
  Outline outline;
  for (int i = 0; i < polygon->vertCount; ++i) {
    outline.center += corner(i) / static_cast<float>(polygon->vertCount);
    // The polygon is cut into a fan from its first corner, and only the upright part of each cross
    // product counts, so this is the area on the map. A square of 2 by 2 gives 2 + 2 = 4.
    if (i >= 2) outline.area += std::abs(glm::cross(corner(i - 1) - corner(0), corner(i) - corner(0)).y) / 2;
  }
  return outline;
}

}  // namespace

NavMesh::NavMesh(const BakeGeometry& geometry, const NavMeshSettings& settings) : settings_(settings) {
  // The tiles must all be in first, since islands run across their borders.
  AddTiles(geometry);
  FindIslands(geometry);
}

void NavMesh::AddTiles(const BakeGeometry& geometry) {
  const Bounds region = geometry.Region();
  const Vec2 counts = glm::max(glm::ceil(Flat(region.Size()) / kTileSize), Vec2(1));
  // Checked before the counts become integers, and written as a negation so that a NaN is refused
  // as well.
  if (!(counts.x * counts.y <= kMostTiles))
    throw Error("{} by {} is too large for a navigation mesh", region.Size().x, region.Size().z);

  const int columns = static_cast<int>(counts.x);
  std::vector<BakedTile> tiles(static_cast<size_t>(counts.x * counts.y));
  ParallelFor(tiles.size(), [&](size_t i) {
    // Each task writes its own element only, so no lock is needed. With 5 columns, element 7 is
    // column 2 of row 1.
    tiles[i] = BakeTile(geometry, settings_, static_cast<int>(i) % columns, static_cast<int>(i) / columns);
  });

  // A power of two above the number of tiles, as tiles and polygons share the bits of a reference.
  // 100 tiles get 128 slots, with room for 32768 polygons in each.
  const int slots = static_cast<int>(std::bit_ceil(tiles.size() + 1));
  const dtNavMeshParams layout{
      {region.min.x, 0, region.min.z}, kTileSize, kTileSize, slots, (1 << kReferenceBits) / slots};
  if (dtStatusFailed(polygons_.init(&layout))) throw Error("no memory for the navigation mesh");
  for (BakedTile& tile : tiles) {
    if (!tile.data) continue;
    if (dtStatusFailed(polygons_.addTile(tile.data.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr)))
      throw Error("a tile of the navigation mesh is too intricate");
    // The mesh frees the data from here on. Letting go only after success means that a refused
    // tile is still freed by its owner.
    std::ignore = tile.data.release();
  }
}

void NavMesh::FindIslands(const BakeGeometry& geometry) {
  for (int i = 0; i < polygons_.getMaxTiles(); ++i) {
    // A slot without a tile gets an empty list, which keeps the indices in step with Detour's.
    // Polygons() is const, and only the const getTile is public.
    const dtMeshHeader* header = Polygons().getTile(i)->header;
    islands_.emplace_back(header ? header->polyCount : 0, kNoIsland);
  }
  int count = 0;
  for (size_t tile = 0; tile < islands_.size(); ++tile) {
    const dtPolyRef first = polygons_.getPolyRefBase(Polygons().getTile(static_cast<int>(tile)));
    for (dtPolyRef i = 0; i < islands_[tile].size(); ++i) {
      if (islands_[tile][i] != kNoIsland) continue;
      // The polygon's number sits in the lowest bits of a reference, so adding to the tile's base
      // reaches it.
      const std::vector<dtPolyRef> island = FloodIsland(first + i, count++);
      if (IsFitToStandOn(island, geometry)) continue;
      // No query sees a polygon without flags.
      for (const dtPolyRef polygon : island) polygons_.setPolyFlags(polygon, 0);
    }
  }
}

std::vector<dtPolyRef> NavMesh::FloodIsland(dtPolyRef seed, int island) {
  std::vector<dtPolyRef> members;
  const auto claim = [&](dtPolyRef polygon) {
    int& owner = islands_[polygons_.decodePolyIdTile(polygon)][polygons_.decodePolyIdPoly(polygon)];
    if (owner != kNoIsland) return;
    owner = island;
    members.push_back(polygon);
  };
  claim(seed);
  // The members serve as the queue too. They are indexed because claim may move the vector, and a
  // polygon is marked before it is queued, so loops end.
  for (size_t next = 0; next < members.size(); ++next) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    polygons_.getTileAndPolyByRefUnsafe(members[next], &tile, &polygon);
    for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
      claim(tile->links[link].ref);
  }
  return members;
}

// Recast sees only surfaces, so it takes the ground inside a tall solid for a room.
bool NavMesh::IsFitToStandOn(const std::vector<dtPolyRef>& island, const BakeGeometry& geometry) const {
  float area = 0;
  // Adding stops as soon as the area suffices; the costlier look inside solids comes only after
  // that.
  for (size_t i = 0; i < island.size() && area < kSmallestIsland; ++i)
    area += OutlineOf(polygons_, island[i]).area;
  return area >= kSmallestIsland && std::any_of(island.begin(), island.end(), [&](dtPolyRef polygon) {
           // One polygon in the open saves the island. For a height of 1.8 the probe is 0.9 above
           // its centre.
           return !geometry.IsInsideSolid(OutlineOf(polygons_, polygon).center +
                                          kUp * settings_.agentHeight / 2.f);
         });
}

}  // namespace valley
