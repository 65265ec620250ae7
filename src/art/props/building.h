#pragma once

#include <functional>
#include <string_view>

#include "art/kit/mesh_builder.h"
#include "art/kit/palette.h"
#include "art/kit/prop.h"

// The walls and roofs that buildings are put together from.
namespace valley::art {

enum class Detail { Near, Middle, Far };

// Calls `build` once for each level of detail.
Model AtEachDistance(const std::function<void(MeshBuilder&, Detail)>& build, int seed = 0);

enum class Walling { Timber, Stone, Logs, Planks };

struct WallStyle {
  Walling walling = Walling::Timber;
  Color color = palette::kPlaster;
  Color paint = palette::kGreen;  // of doors and shutters
};

// A wall that rises from the x axis and faces +z. `bays` divides it evenly, with a letter for each bay:
//   w window    f window with flowers    b boarded window    s slit    a arched window
//   D door      G great arched door      B barn doors
//   < > x braces, in a timber frame      . nothing
Shape Wall(MeshBuilder& b, Detail detail, Vec2 size, const WallStyle& style, std::string_view bays = ".");
// The triangle of wall under the end of a roof; `size` is its base and height.
Shape Gable(MeshBuilder& b, Detail detail, Vec2 size, const WallStyle& style);

struct Bays {
  std::string_view front = ".", sides = ".", back = ".";
};

// Four walls around the origin.
Shape Walls(MeshBuilder& b, Detail detail, Vec3 size, const WallStyle& style, const Bays& bays = {});
// What fills a bay with that letter, on a wall at z = 0 whose foot is at y = 0.
Shape Opening(MeshBuilder& b, Detail detail, char letter, Color paint);

struct Roofing {
  enum class Kind { Thatch, Tiles } kind = Kind::Tiles;
  Color color = palette::kTile;
};

inline constexpr Roofing kThatched{Roofing::Kind::Thatch, palette::kThatch};
inline constexpr Roofing kTiled{Roofing::Kind::Tiles, palette::kTile};
inline constexpr Roofing kSlated{Roofing::Kind::Tiles, palette::kSlate.Shaded(1.1f)};
inline constexpr Roofing kShingled{Roofing::Kind::Tiles, Mix(palette::kWood, palette::kRock, 0.3f)};

// One side of a roof. Its underside falls from (y, z) = (size.y, 0) to (0, size.z); size.x is its length.
Shape RoofSlope(MeshBuilder& b, Detail detail, Vec3 size, const Roofing& roofing);
// A roof with its ridge along x, which rests at y = 0 on walls of `size` and juts out beyond them.
Shape PitchedRoof(MeshBuilder& b, Detail detail, Vec3 size, const Roofing& roofing, float overhang = 0.6f);
// A pointed roof; `size` is its radius and height.
Shape Spire(MeshBuilder& b, Detail detail, Vec2 size, int sides, Color color);
// A stack that ends at `top`.
Shape Chimney(MeshBuilder& b, Detail detail, Vec3 top, float height);

}  // namespace valley::art
