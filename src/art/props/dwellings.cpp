#include "art/props/house.h"
#include "art/props/parts.h"
#include "art/props/village.h"

namespace valley::art {
namespace {

using namespace palette;

constexpr Color kPaints[] = {kTeal, kRed, Mix(kBlue, kSlate, 0.3f), kGreen, kOchre};
constexpr Color kWashes[] = {kPlaster, Mix(kPlaster, kOchre, 0.35f), Mix(kPlaster, kSnow, 0.5f),
                             Mix(kPlaster, kTile, 0.2f)};
constexpr Roofing kOldTiles{Roofing::Kind::Tiles, Mix(kTile, kOchre, 0.35f)};

template <typename T, size_t N>
const T& Cycle(const T (&choices)[N], int variant) {
  return choices[variant % N];
}

WallStyle Timbered(int variant) {
  return {Walling::Timber, Cycle(kWashes, variant), Cycle(kPaints, variant)};
}
WallStyle Masonry(Color paint) { return {Walling::Stone, kStone.Shaded(1.08f), paint}; }

// One storey, 7 by 5.4.
Prop Cottage(int variant) {
  constexpr Roofing kRoofs[] = {kThatched, kThatched, kOldTiles};
  constexpr Bays kBays[] = {{"fDf", "<w>", "<w.>"}, {"fDw>", "w>", "xwx"}};
  House house{.size = {7, 5.4f},
              .storeys = {{Timbered(variant), Cycle(kBays, variant), 2.9f}},
              .roofing = Cycle(kRoofs, variant),
              .rise = 2.9f,
              .chimneys = {variant % 2 ? 2.3f : -2.3f}};
  if (variant % 2 == 0) house.dormers = {0.6f};
  return Build(house, variant);
}

// Two storeys, the upper one jettied, 6 by 6.6.
Prop Townhouse(int variant) {
  constexpr Roofing kRoofs[] = {kTiled, kSlated, kOldTiles};
  constexpr Bays kUpper[] = {{"<ff>", "x.wx", "<w>"}, {"fxf", "<ww>", "xwx"}};
  const WallStyle timbered = Timbered(variant);
  const WallStyle ground = variant % 3 == 2 ? timbered : Masonry(timbered.paint);
  House house{.size = {6, 6.6f},
              .storeys = {{ground, {variant % 2 ? "Dww" : "wDw", "<w>", "<.>"}, 2.8f},
                          {timbered, Cycle(kUpper, variant), 2.6f}},
              .roofing = Cycle(kRoofs, variant),
              .rise = 3.6f,
              .gableToStreet = variant % 4 != 3,
              .chimneys = {1.8f},
              .smokes = variant % 2 == 0};
  if (!house.gableToStreet) house.dormers = {-0.8f};
  return Build(house, variant);
}

// A little tower astride a ridge.
void Cupola(MeshBuilder& b, Detail detail, float ridge) {
  Walls(b, detail, {1.5f, 2.4f, 1.5f}, Timbered(0), {"s", "s", "s"}).Move(kUp * (ridge - 0.6f));
  Spire(b, detail, {1.6f, 2.4f}, 4, kTeal).Move(kUp * (ridge + 1.8f));
  Strut(b, kUp * (ridge + 4), kUp * (ridge + 5.4f), 0.06f, kIronDark);
  b.Triangle({0, 5.4f, 0}, {0, 4.8f, 0}, {1.5f, 5, 0.2f}, kVillage).TwoSided().Move(kUp * ridge);
}

// The seat of the village's head, 12 by 7.6.
Prop Hall(int variant) {
  const WallStyle timbered{Walling::Timber, Cycle(kWashes, 2), kVillage};
  const auto trimmings = [&](MeshBuilder& b, Detail detail) {
    Cupola(b, detail, 10.8f);
    if (detail == Detail::Far) return;
    VillageColors(b, {1.1f, 2.7f}).Move({1.8f, 6.05f, 4.33f}).Mirror();
    HangingLantern(b).Move({1.65f, 3.1f, 4.1f}).Mirror();
  };
  return Build({.size = {12, 7.6f},
                .storeys = {{Masonry(kVillage), {"wwGww", "ww", "w.w"}, 3.3f},
                            {timbered, {"xf.f.fx", "<ww>", "xw.wx"}, 3.1f}},
                .rise = 4,
                .dormers = {-3.4f, 3.4f},
                .chimneys = {-5, 5},
                .trimmings = trimmings},
               variant);
}

// A foaming tankard on a board that hangs across the street from an arm at the origin.
Shape InnSign(MeshBuilder& b) {
  return b
      .Group([&] {
        b.Box({1.7f, 0.1f, 0.1f}, kWoodDark, {0.85f, 0, 0});
        Strut(b, {0, 0.7f, 0}, {1.3f, 0, 0}, 0.04f, kIronDark);
        b.BevelBox({1.1f, 1, 0.08f}, 0.03f, kRed, {1, -0.6f, 0});
        b.Box({0.4f, 0.5f, 0.12f}, kGold, {0.95f, -0.68f, 0});
        b.Box({0.2f, 0.26f, 0.11f}, kBronze, {1.22f, -0.68f, 0});
        b.Blob({0.95f, -0.39f, 0}, {0.28f, 0.14f, 0.11f}, kSnow);
      })
      .Turn({0, -90, 0});
}

// 11 by 7, with a porch along its front.
Prop Tavern(int variant) {
  const WallStyle timbered{Walling::Timber, Cycle(kWashes, 1), kRed};
  const auto trimmings = [](MeshBuilder& b, Detail detail) {
    if (detail == Detail::Far) return;
    InnSign(b).Move({4.9f, 4.2f, 3.85f});
    HangingLantern(b).Move({1.5f, 2.45f, 5.3f}).Mirror();
  };
  return Build({.size = {11, 7},
                .storeys = {{Masonry(kRed), {"wwDww", "ww", "w.w"}, 3},
                            {timbered, {"xfxfxfx", "<ff>", "<w.w>"}, 2.8f}},
                .roofing = kSlated,
                .rise = 3.8f,
                .dormers = {-3.2f, 0, 3.2f},
                .chimneys = {4.7f},
                .porchWidth = 7.4f,
                .trimmings = trimmings},
               variant);
}

// 7 by 6, under a boarded watch loft.
Prop Guardhouse(int variant) {
  const auto trimmings = [](MeshBuilder& b, Detail detail) {
    if (detail == Detail::Far) return;
    VillageColors(b, {1, 2.2f}).Move({0, 6.1f, 3.55f});
    RoundShield(b, kVillage).Move({1.25f, 2.2f, 3.1f}).Mirror();
  };
  return Build({.size = {7, 6},
                .storeys = {{Masonry(kVillage), {"sDs", "ss", "s.s"}, 3.4f},
                            {{Walling::Planks, kWood}, {"s.s", "sxs", "sxs"}, 2.4f}},
                .roofing = kSlated,
                .gableToStreet = true,
                .chimneys = {1.6f},
                .trimmings = trimmings},
               variant);
}

// 8.6 by 11.
Prop Barn(int variant) {
  const Color boards = Mix(kWood, kTile, 0.55f);
  return Build({.size = {8.6f, 11},
                .storeys = {{{Walling::Planks, boards, boards.Shaded(0.75f)}, {"<B>", "<s.s>", "<x>"}, 3.7f}},
                .roofing = kThatched,
                .rise = 4.2f,
                .gableToStreet = true},
               variant);
}

// The hunters' log cabin, 7.4 by 8.4, under a mossy roof.
Prop Cabin(int variant) {
  const auto trimmings = [](MeshBuilder& b, Detail detail) {
    if (detail == Detail::Far) return;
    Antlers(b).Scale(Vec3(1.3f)).Move({0, 4.05f, 4.3f});
    HangingLantern(b).Move({1.3f, 2.45f, 6});
  };
  return Build({.size = {7.4f, 8.4f},
                .storeys = {{{Walling::Logs, kBark, kMoss}, {"wDw", "ww", "w"}, 2.9f}},
                .roofing = {Roofing::Kind::Tiles, Mix(kShingled.color, kMoss, 0.45f)},
                .rise = 2.8f,
                .gableToStreet = true,
                .chimneys = {2.4f},
                .porchWidth = 6.6f,
                .trimmings = trimmings},
               variant);
}

// Climbs from the origin up a wall that faces +z.
Shape Ivy(MeshBuilder& b, float height) {
  return b.Group([&] {
    for (float y = 0.2f; y < height; y += 0.13f) {
      const float x = b.random.Real(-0.9f, 0.9f) * (1.2f - y / height);
      Nugget(b, {x, y, 0.1f}, {0.36f, 0.32f, 0.16f}, Weathered(b, kGrassDeep, 0.18f));
    }
  });
}

// 6 by 7.4, with a cold chimney, greying thatch and a boarded window.
Prop NeglectedCottage(int variant) {
  const auto trimmings = [](MeshBuilder& b, Detail detail) {
    if (detail != Detail::Near) return;
    Ivy(b, 3.1f).Move({-2.4f, 0, 3}).Turn({0, 90, 0});
    Ivy(b, 2.4f).Move({1.2f, 0, 3}).Turn({0, -90, 0});
    Ivy(b, 1.6f).Move({-2.4f, 0, 3.75f});
  };
  return Build(
      {.size = {6, 7.4f},
       .storeys = {{{Walling::Timber, Mix(kPlaster, kStone, 0.5f), kSlate}, {"bDw", "<b.>", "<x>"}, 2.9f}},
       .roofing = {Roofing::Kind::Thatch, Mix(kThatch, kRock, 0.45f)},
       .gableToStreet = true,
       .chimneys = {2},
       .smokes = false,
       .porchWidth = 6,
       .trimmings = trimmings},
      variant);
}

}  // namespace

std::vector<PropKind> DwellingKinds() {
  return {{"cottage", Cottage},
          {"townhouse", Townhouse},
          {"hall", Hall},
          {"tavern", Tavern},
          {"guardhouse", Guardhouse},
          {"barn", Barn},
          {"cabin", Cabin},
          {"neglected_cottage", NeglectedCottage}};
}

}  // namespace valley::art
