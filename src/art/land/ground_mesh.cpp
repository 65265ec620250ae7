/*
 * Turns the terrain into flat-shaded pieces: near ground in square chunks with up to three levels
 * of detail, and far mountains in coarser blocks around it. A chunk's cells are halved into
 * facets, and each facet becomes mountain or floor; floor is then cut along the edges of roads and
 * painted as earth or turf. Facets gathers the result relative to the point where the piece will
 * stand. Pieces are made in parallel, so the terrain and the paint are only read meanwhile, and
 * pieces without any level are dropped at the end.
 */
#include "art/land/ground_mesh.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "art/kit/noise.h"
#include "engine/base/parallel.h"

namespace valley::art {
namespace {

using Corners = std::array<Vec3, 3>;

constexpr int kChunkCells = 8;
constexpr float kFineUpTo = 60;
constexpr float kExactUpTo = 190;
// Equal to a slope of about 39 degrees.
constexpr float kSteepestTurf = 0.78f;  // as the y of a facet's normal

constexpr float kFarCell = 20;
constexpr int kFarCellsPerBlock = 6;
// 11 blocks of 6 cells of 20 make 1320, or 660 to either side of the middle, just enough to hold
// the farthest range.
constexpr int kFarBlocks = 11;         // along each side
constexpr float kFarthestRange = 640;  // from the middle of the ground

Vec3 NormalOf(const Corners& c) { return Normalized(glm::cross(c[1] - c[0], c[2] - c[0])); }
Vec3 MiddleOf(const Corners& c) { return (c[0] + c[1] + c[2]) / 3.f; }

// Whether a facet's front can be seen from anywhere in the valley.
bool FacesValley(const Corners& corners, const Terrain& terrain) {
  constexpr float kHighestEye = 45;
  const Vec3 normal = NormalOf(corners);
  // Only the outline's corners are tried: if all of them are behind the facet's plane, so is every
  // point between them. Hills in the way are not considered.
  return std::ranges::any_of(terrain.Plan().outline, [&](Vec2 eye) {
    return glm::dot(normal, Vec3(eye.x, kHighestEye, eye.y) - corners[0]) > 0;
  });
}

// A point near the middle of an edge, the same from either end. Exact halves would show the grid.
Vec3 Split(Vec3 a, Vec3 b) {
  // The share is measured from `a`, so both facets at an edge must agree which end that is;
  // otherwise one might cut at 0.6 and the other at 0.4, leaving a crack. The share stays between
  // 0.35 and 0.65.
  if (std::tie(a.x, a.z) > std::tie(b.x, b.z)) std::swap(a, b);
  return glm::mix(a, b, 0.5f + 0.15f * Speckle(a + b));
}

// Collects flat-shaded facets into a mesh around an origin.
class Facets {
 public:
  explicit Facets(Vec3 origin) : origin_(origin) {}

  template <class Painter>
  void Add(const Corners& corners, Vec3 normal, Painter colorAt) {
    for (const Vec3 corner : corners) {
      mesh_.indices.push_back(static_cast<uint32_t>(mesh_.vertices.size()));
      // The painter gets the place in the world, before the origin is taken off, so colours run on
      // across pieces.
      mesh_.vertices.push_back({corner - origin_, normal, Rgba8::From(colorAt(Flat(corner)))});
    }
  }

  void AddMountain(const Corners& corners, const GroundPaint& paint) {
    const Vec3 middle = MiddleOf(corners), normal = NormalOf(corners);
    const Color color = paint.Mountain(middle, normal).Shaded(1 + 0.035f * Speckle(middle));
    Add(corners, normal, [=](Vec2) { return color; });
  }

  MeshRef Finish() {
    // No mesh at all tells the caller to leave this level out. The mesh is moved away below, so
    // call this once.
    if (mesh_.indices.empty()) return nullptr;
    mesh_.vertices.shrink_to_fit();
    return std::make_shared<const Mesh>(std::move(mesh_));
  }

 private:
  Vec3 origin_;
  Mesh mesh_{"land"};
};

// Both the origin of a chunk's vertices and the place of its piece come from here; they must
// agree, or the chunk would stand in the wrong spot.
Vec3 MiddleOfChunk(const Terrain& terrain, glm::ivec2 chunk) {
  const glm::ivec2 sample = chunk * kChunkCells + kChunkCells / 2;
  return terrain.Ground()->Point(sample.x, sample.y);
}

enum class Detail { Fine, Exact, Coarse };

// Builds one level of one chunk.
class ChunkBuilder {
 public:
  ChunkBuilder(const Terrain& terrain, const GroundPaint& paint, glm::ivec2 chunk, Detail detail)
      : terrain_(terrain),
        paint_(paint),
        chunk_(chunk),
        detail_(detail),
        facets_(MiddleOfChunk(terrain, chunk)) {}

  MeshRef Build() {
    const int step = detail_ == Detail::Coarse ? 2 : 1;
    for (int row = 0; row < kChunkCells; row += step) {
      for (int column = 0; column < kChunkCells; column += step) {
        // Both halves share the edge from north to east and list their corners so that the normals
        // point up.
        const glm::ivec2 east{column + step, row}, north{column, row + step};
        AddCellHalf({column, row}, north, east);
        AddCellHalf({column + step, row + step}, east, north);
      }
    }
    return facets_.Finish();
  }

 private:
  Vec3 Sample(glm::ivec2 at) const {
    return terrain_.Ground()->Point(chunk_.x * kChunkCells + at.x, chunk_.y * kChunkCells + at.y);
  }

  // A coarse chunk keeps every sample of its border, so that it meets its neighbours at any detail.
  void AddCellHalf(glm::ivec2 a, glm::ivec2 b, glm::ivec2 c) {
    // True for an edge two samples long that lies on the chunk's border, such as (0, 0) to (0, 2),
    // which passes over (0, 1). Edges of the finer levels are one sample long and never match.
    const auto skipsBorderSample = [](glm::ivec2 from, glm::ivec2 to) {
      const glm::ivec2 span = glm::abs(to - from);
      return (span == glm::ivec2(0, 2) && from.x % kChunkCells == 0) ||
             (span == glm::ivec2(2, 0) && from.y % kChunkCells == 0);
    };
    // Halving one edge leaves the other to the next call, so a cell in the chunk's corner gets
    // both its border edges split. The edge from b to c is a diagonal and never lies on the
    // border.
    if (skipsBorderSample(a, b)) {
      AddCellHalf(a, (a + b) / 2, c);
      AddCellHalf((a + b) / 2, b, c);
    } else if (skipsBorderSample(c, a)) {
      AddCellHalf(a, b, (c + a) / 2);
      AddCellHalf((c + a) / 2, b, c);
    } else {
      AddFacet({Sample(a), Sample(b), Sample(c)});
    }
  }

  void AddFacet(const Corners& corners) {
    const Vec3 normal = NormalOf(corners);
    const float depth = terrain_.IntoMountains(Flat(MiddleOf(corners)));
    // Within 4 of the mountains' edge steepness decides: at depth 2 a normal with y 0.7 makes rock
    // and one with 0.9 makes floor. Deeper in everything is rock, and farther out everything is
    // floor.
    if (depth > 4 || (depth > -4 && normal.y < kSteepestTurf)) {
      if (FacesValley(corners, terrain_)) facets_.AddMountain(corners, paint_);
      return;
    }
    if (detail_ == Detail::Coarse) return AddPainted(corners, normal, IsBare(MiddleOf(corners)));
    if (detail_ == Detail::Exact) return AddFloor(corners, normal);
    const auto& [a, b, c] = corners;
    // The new corners lie on the straight edges, so the quarters stay in the facet's plane, share
    // its normal and leave no step towards a chunk of another level.
    const Vec3 ab = Split(a, b), bc = Split(b, c), ca = Split(c, a);
    for (const Corners& quarter : {Corners{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}}) {
      AddFloor(quarter, normal);
    }
  }

  // Cuts the triangle in three where the edge of a road runs through it.
  void AddFloor(Corners corners, Vec3 normal) {
    const auto bareCorners = std::ranges::count_if(corners, [&](Vec3 corner) { return IsBare(corner); });
    // None or all three bare: no edge of a road to cut along.
    if (bareCorners % 3 == 0) return AddPainted(corners, normal, bareCorners == 3);
    const bool tipIsBare = bareCorners == 1;
    // Brings the one corner that differs from the other two to the front. Rotating, unlike
    // swapping, keeps the facet's front where it was.
    std::ranges::rotate(corners,
                        std::ranges::find_if(corners, [&](Vec3 c) { return IsBare(c) == tipIsBare; }));
    const auto& [tip, b, c] = corners;
    const Vec3 towardsB = tipIsBare ? Verge(tip, b) : Verge(b, tip);
    const Vec3 towardsC = tipIsBare ? Verge(tip, c) : Verge(c, tip);
    AddPainted({tip, towardsB, towardsC}, normal, tipIsBare);
    AddPainted({towardsB, b, c}, normal, !tipIsBare);
    AddPainted({towardsB, c, towardsC}, normal, !tipIsBare);
  }

  void AddPainted(const Corners& corners, Vec3 normal, bool bare) {
    // One shade for the whole piece, while earth or turf is looked up at each corner.
    const float mottle = 1 + 0.022f * Speckle(MiddleOf(corners));
    facets_.Add(corners, normal,
                [&](Vec2 place) { return (bare ? paint_.Earth(place) : paint_.Turf(place)).Shaded(mottle); });
  }

  // Roads are a little wider where they are cut from whole cells, or they would slip between the corners.
  bool IsBare(Vec3 point) const {
    return terrain_.FromBareEarth(Flat(point)) < (detail_ == Detail::Exact ? 0.7f : 0);
  }

  Vec3 Verge(Vec3 bare, Vec3 grassy) const {
    // Seven halvings narrow the edge of the road down to 1/128 of the span. The bare end always
    // comes first, so both facets at an edge find the same point.
    for (int halving = 0; halving < 7; ++halving) {
      const Vec3 middle = (bare + grassy) / 2.f;
      (IsBare(middle) ? bare : grassy) = middle;
    }
    return (bare + grassy) / 2.f;
  }

  const Terrain& terrain_;
  const GroundPaint& paint_;
  glm::ivec2 chunk_;
  Detail detail_;
  Facets facets_;
};

Scenery::Piece MakeChunk(const Terrain& terrain, const GroundPaint& paint, glm::ivec2 chunk) {
  const Vec3 middle = MiddleOfChunk(terrain, chunk);
  Model model;
  const auto addLevel = [&](Detail detail, float upTo) {
    if (MeshRef mesh = ChunkBuilder(terrain, paint, chunk, detail).Build())
      model.levels.push_back({mesh, upTo});
  };
  // Fine differs from Exact only on the floor, so a chunk whose middle is a whole chunk's width
  // into the mountains goes without it, and Exact serves from close up.
  const bool hasFloor = terrain.IntoMountains(Flat(middle)) < terrain.Ground()->spacing * kChunkCells;
  if (hasFloor) addLevel(Detail::Fine, kFineUpTo);
  addLevel(Detail::Exact, kExactUpTo);
  addLevel(Detail::Coarse, kInfinity);
  return {std::make_shared<const Model>(std::move(model)), {middle}};
}

// How far a place lies outside the ground; negative over it.
float BeyondGround(Vec2 place) { return Area{kGroundExtent}.DistanceTo(place); }

// Corners stray from their grid so that it does not show, and those over the ground are tucked under it.
Vec3 FarCorner(const Terrain& terrain, glm::ivec2 cell) {
  const Vec3 key(cell.x, 0, cell.y);
  // At most 6.4 of a 20 wide cell, so neighbouring corners cannot change places. It depends on the
  // cell's number alone, which makes adjoining blocks agree on their common border.
  const Vec2 stray = Vec2(Speckle(key, 1), Speckle(key, 2)) * 0.32f;
  const Vec2 place = kGroundExtent.Center() + (Vec2(cell) + stray) * kFarCell;
  return {place.x, terrain.TrueHeight(place) - (BeyondGround(place) < 0 ? 7 : 0), place.y};
}

bool BelongsToFarRanges(const Corners& corners) {
  // One corner outside the ground is enough, so facets that straddle its edge are kept and run in
  // beneath it.
  return glm::distance(Flat(MiddleOf(corners)), kGroundExtent.Center()) < kFarthestRange &&
         std::ranges::any_of(corners, [](Vec3 corner) { return BeyondGround(Flat(corner)) > 0; });
}

Scenery::Piece MakeFarBlock(const Terrain& terrain, const GroundPaint& paint, glm::ivec2 block) {
  constexpr int kSide = kFarCellsPerBlock + 1;
  const glm::ivec2 first = block * kFarCellsPerBlock - kFarBlocks * kFarCellsPerBlock / 2;
  std::array<Vec3, kSide * kSide> corners;
  for (int i = 0; i < kSide * kSide; ++i)
    corners[i] = FarCorner(terrain, first + glm::ivec2(i % kSide, i / kSide));
  const Vec3 origin = corners[corners.size() / 2];
  Facets facets(origin);
  for (int i = 0; i < kSide * kFarCellsPerBlock; ++i) {
    // The last corner of each row starts no cell.
    if (i % kSide == kFarCellsPerBlock) continue;
    std::array quad{corners[i], corners[i + kSide], corners[i + kSide + 1], corners[i + 1]};
    // Folding along the higher diagonal keeps the crests unbroken.
    if (quad[0].y + quad[2].y < quad[1].y + quad[3].y) std::ranges::rotate(quad, quad.begin() + 1);
    for (const Corners& facet : {Corners{quad[0], quad[1], quad[2]}, {quad[0], quad[2], quad[3]}}) {
      if (BelongsToFarRanges(facet) && FacesValley(facet, terrain)) facets.AddMountain(facet, paint);
    }
  }
  return {.model = std::make_shared<const Model>(facets.Finish()), .place = {origin}, .castsShadow = false};
}

std::vector<Scenery::Piece> MakeGridOfPieces(glm::ivec2 size,
                                             const std::function<Scenery::Piece(glm::ivec2)>& make) {
  std::vector<Scenery::Piece> pieces(size.x * size.y);
  // Each call writes only its own slot of a list that already has its full size, so no lock is
  // needed. `make` runs on several threads and must not change anything shared.
  ParallelFor(pieces.size(), [&](size_t i) { pieces[i] = make(glm::ivec2(i % size.x, i / size.x)); });
  std::erase_if(pieces, [](const Scenery::Piece& piece) { return piece.model->levels.empty(); });
  return pieces;
}

}  // namespace

std::vector<Scenery::Piece> MakeGroundChunks(const Terrain& terrain, const GroundPaint& paint) {
  // The division drops any remainder: 128 and 129 columns both give 16 chunks across.
  return MakeGridOfPieces(glm::ivec2(terrain.Ground()->columns, terrain.Ground()->rows) / kChunkCells,
                          [&](glm::ivec2 chunk) { return MakeChunk(terrain, paint, chunk); });
}

std::vector<Scenery::Piece> MakeFarMountains(const Terrain& terrain, const GroundPaint& paint) {
  return MakeGridOfPieces(glm::ivec2(kFarBlocks),
                          [&](glm::ivec2 block) { return MakeFarBlock(terrain, paint, block); });
}

}  // namespace valley::art
