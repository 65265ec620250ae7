#include "art/land/ground_mesh.h"

#include <algorithm>
#include <array>

#include "art/kit/noise.h"
#include "engine/base/parallel.h"

namespace valley::art {
namespace {

using Corners = std::array<Vec3, 3>;

constexpr float kChunkSize = 32;
constexpr float kFineUpTo = 70;
constexpr float kSteepestTurf = 0.78f;  // as the y of a facet's normal

constexpr float kFarCell = 16;
constexpr int kFarCellsPerBlock = 10;
constexpr int kFarBlocks = 9;         // along each side
constexpr float kFarthestRange = 640;  // from the middle of the ground

Vec3 NormalOf(const Corners& c) { return Normalized(glm::cross(c[1] - c[0], c[2] - c[0])); }
Vec3 MiddleOf(const Corners& c) { return (c[0] + c[1] + c[2]) / 3.f; }

// Collects flat-shaded facets into a mesh around an origin.
class Facets {
 public:
  explicit Facets(Vec3 origin) : origin_(origin) {}

  template <class Painter>
  void Add(const Corners& corners, Vec3 normal, Painter colorAt) {
    for (const Vec3 corner : corners) {
      mesh_.indices.push_back(static_cast<uint32_t>(mesh_.vertices.size()));
      mesh_.vertices.push_back({corner - origin_, normal, Rgba8::From(colorAt(Flat(corner)))});
    }
  }

  void AddMountain(const Corners& corners, const GroundPaint& paint) {
    const Vec3 middle = MiddleOf(corners), normal = NormalOf(corners);
    const Color color = paint.Mountain(middle, normal).Shaded(1 + 0.035f * Speckle(middle));
    Add(corners, normal, [=](Vec2) { return color; });
  }

  MeshRef Finish() {
    if (mesh_.indices.empty()) return nullptr;
    mesh_.vertices.shrink_to_fit();
    return std::make_shared<const Mesh>(std::move(mesh_));
  }

 private:
  Vec3 origin_;
  Mesh mesh_{"land"};
};

// Builds one level of one chunk.
class ChunkBuilder {
 public:
  ChunkBuilder(const Terrain& terrain, const GroundPaint& paint, Vec3 origin, bool fine)
      : terrain_(terrain), paint_(paint), facets_(origin), fine_(fine) {}

  MeshRef Build(glm::ivec2 firstCell, int cells) {
    const HeightField& ground = *terrain_.Ground();
    for (int row = firstCell.y; row < firstCell.y + cells; ++row) {
      for (int column = firstCell.x; column < firstCell.x + cells; ++column) {
        const Vec3 east = ground.Point(column + 1, row), north = ground.Point(column, row + 1);
        AddFacet({ground.Point(column, row), north, east});
        AddFacet({east, north, ground.Point(column + 1, row + 1)});
      }
    }
    return facets_.Finish();
  }

 private:
  void AddFacet(const Corners& corners) {
    const Vec3 normal = NormalOf(corners);
    const float depth = terrain_.IntoMountains(Flat(MiddleOf(corners)));
    if (depth > 4 || (depth > -4 && normal.y < kSteepestTurf)) return facets_.AddMountain(corners, paint_);
    if (!fine_) return AddFloor(corners, normal);
    const auto& [a, b, c] = corners;
    const Vec3 ab = (a + b) / 2.f, bc = (b + c) / 2.f, ca = (c + a) / 2.f;
    for (const Corners& quarter : {Corners{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}}) {
      AddFloor(quarter, normal);
    }
  }

  // Cuts the triangle in three where the edge of a road runs through it.
  void AddFloor(Corners corners, Vec3 normal) {
    const auto bareCorners = std::ranges::count_if(corners, [&](Vec3 corner) { return IsBare(corner); });
    if (bareCorners % 3 == 0) return AddPainted(corners, normal, bareCorners == 3);
    const bool tipIsBare = bareCorners == 1;
    std::ranges::rotate(corners, std::ranges::find_if(corners, [&](Vec3 c) { return IsBare(c) == tipIsBare; }));
    const auto& [tip, b, c] = corners;
    const Vec3 towardsB = tipIsBare ? Verge(tip, b) : Verge(b, tip);
    const Vec3 towardsC = tipIsBare ? Verge(tip, c) : Verge(c, tip);
    AddPainted({tip, towardsB, towardsC}, normal, tipIsBare);
    AddPainted({towardsB, b, c}, normal, !tipIsBare);
    AddPainted({towardsB, c, towardsC}, normal, !tipIsBare);
  }

  void AddPainted(const Corners& corners, Vec3 normal, bool bare) {
    const float mottle = 1 + 0.014f * Speckle(MiddleOf(corners));
    facets_.Add(corners, normal,
                [&](Vec2 place) { return (bare ? paint_.Earth(place) : paint_.Turf(place)).Shaded(mottle); });
  }

  // Coarse roads are a little wider, or they would slip through between the corners.
  bool IsBare(Vec3 point) const { return terrain_.FromBareEarth(Flat(point)) < (fine_ ? 0 : 0.6f); }

  Vec3 Verge(Vec3 bare, Vec3 grassy) const {
    for (int halving = 0; halving < 7; ++halving) {
      const Vec3 middle = (bare + grassy) / 2.f;
      (IsBare(middle) ? bare : grassy) = middle;
    }
    return (bare + grassy) / 2.f;
  }

  const Terrain& terrain_;
  const GroundPaint& paint_;
  Facets facets_;
  bool fine_;
};

Scenery::Piece MakeChunk(const Terrain& terrain, const GroundPaint& paint, glm::ivec2 chunk) {
  const int cells = static_cast<int>(kChunkSize / terrain.Ground()->spacing);
  const Vec3 origin = terrain.Ground()->Point(chunk.x * cells + cells / 2, chunk.y * cells + cells / 2);
  const auto level = [&](bool fine) { return ChunkBuilder(terrain, paint, origin, fine).Build(chunk * cells, cells); };
  const bool hasFloor = terrain.IntoMountains(Flat(origin)) < kChunkSize * 0.75f;
  Model model = hasFloor ? Model{{level(true), kFineUpTo}, {level(false)}} : Model(level(false));
  return {std::make_shared<const Model>(std::move(model)), {origin}};
}

// How far a place lies outside the ground; negative over it.
float BeyondGround(Vec2 place) { return Area{kGroundExtent}.DistanceTo(place); }

// Corners stray from their grid so that it does not show, and those over the ground are tucked under it.
Vec3 FarCorner(const Terrain& terrain, glm::ivec2 cell) {
  const Vec3 key(cell.x, 0, cell.y);
  const Vec2 stray = Vec2(Speckle(key, 1), Speckle(key, 2)) * 0.32f;
  const Vec2 place = kGroundExtent.Center() + (Vec2(cell) + stray) * kFarCell;
  return {place.x, terrain.TrueHeight(place) - (BeyondGround(place) < 0 ? 7 : 0), place.y};
}

bool IsEverSeen(const Corners& corners) {
  const Vec3 middle = MiddleOf(corners), normal = NormalOf(corners);
  if (glm::distance(Flat(middle), kGroundExtent.Center()) > kFarthestRange) return false;
  if (std::ranges::all_of(corners, [](Vec3 corner) { return BeyondGround(Flat(corner)) < 0; })) return false;
  const Vec2 bestView = kGroundExtent.Center() + glm::sign(Flat(normal)) * kGroundExtent.Size() * 0.42f;
  return glm::dot(normal, Vec3(bestView.x, 50, bestView.y) - middle) > 0;
}

Scenery::Piece MakeFarBlock(const Terrain& terrain, const GroundPaint& paint, glm::ivec2 block) {
  constexpr int kSide = kFarCellsPerBlock + 1;
  const glm::ivec2 first = block * kFarCellsPerBlock - kFarBlocks * kFarCellsPerBlock / 2;
  std::array<Vec3, kSide * kSide> corners;
  for (int i = 0; i < kSide * kSide; ++i) corners[i] = FarCorner(terrain, first + glm::ivec2(i % kSide, i / kSide));
  const Vec3 origin = corners[corners.size() / 2];
  Facets facets(origin);
  for (int i = 0; i < kSide * kFarCellsPerBlock; ++i) {
    if (i % kSide == kFarCellsPerBlock) continue;
    std::array quad{corners[i], corners[i + kSide], corners[i + kSide + 1], corners[i + 1]};
    // Folding along the higher diagonal keeps the crests unbroken.
    if (quad[0].y + quad[2].y < quad[1].y + quad[3].y) std::ranges::rotate(quad, quad.begin() + 1);
    for (const Corners& facet : {Corners{quad[0], quad[1], quad[2]}, {quad[0], quad[2], quad[3]}}) {
      if (IsEverSeen(facet)) facets.AddMountain(facet, paint);
    }
  }
  return {.model = std::make_shared<const Model>(facets.Finish()), .place = {origin}, .castsShadow = false};
}

std::vector<Scenery::Piece> MakeGridOfPieces(glm::ivec2 size, const std::function<Scenery::Piece(glm::ivec2)>& make) {
  std::vector<Scenery::Piece> pieces(size.x * size.y);
  ParallelFor(pieces.size(), [&](size_t i) { pieces[i] = make(glm::ivec2(i % size.x, i / size.x)); });
  std::erase_if(pieces, [](const Scenery::Piece& piece) { return piece.model->levels.empty(); });
  return pieces;
}

}  // namespace

std::vector<Scenery::Piece> MakeGroundChunks(const Terrain& terrain, const GroundPaint& paint) {
  return MakeGridOfPieces(kGroundExtent.Size() / kChunkSize,
                          [&](glm::ivec2 chunk) { return MakeChunk(terrain, paint, chunk); });
}

std::vector<Scenery::Piece> MakeFarMountains(const Terrain& terrain, const GroundPaint& paint) {
  return MakeGridOfPieces(glm::ivec2(kFarBlocks), [&](glm::ivec2 block) { return MakeFarBlock(terrain, paint, block); });
}

}  // namespace valley::art
