/*
 * Builds the fittings of the vaults, and a headstone, each from a variant number that goes to the
 * mesh builder and often picks between two looks. Shapes are drawn first, then the mesh is
 * finished and returned with its solids and lights. Candles are listed as flames and cold or magic
 * light as gleams. These lists are separate from the Glow on the shapes, so moving a lamp means
 * moving both. Wall pieces have their back at z = 0 and grow towards +z.
 */
#include "art/props/outpost_parts.h"
#include "art/props/outposts.h"

namespace valley::art {
namespace {

using namespace palette;

constexpr float kCandleFlame = 0.08f;
constexpr float kCandleReach = 7.5f;
constexpr float kIndoorRange = 34;  // no line of sight in the vaults is longer
constexpr Color kTomes[] = {kRed, kPlum, kTeal, kLeather, kOchre, kCharcoal};

// A knight who lies along z with his hands on his sword.
Shape Effigy(MeshBuilder& b) {
  // The body is turned out upright and then laid down, with its shoulders towards -z, where the
  // head is. It is squashed in z before the turn, because that axis becomes its height; squashed
  // afterwards, it would grow shorter instead of flatter.
  return b.Group([&] {
    b.Lathe({{0.15f, -0.85f}, {0.24f, 0}, {0.31f, 0.42f}, {0.1f, 0.55f}}, 6, kOldMarble)
        .Scale({1, 1, 0.65f})
        .Turn({-90, 0, 0})
        .Move(kUp * 0.08f);
    b.Blob({0, 0.15f, -0.68f}, Vec3(0.16f), kOldMarble);
    b.Box({0.1f, 0.24f, 0.1f}, kOldMarble, {0.08f, 0.14f, 0.85f}).Mirror();
    Strut(b, {0.3f, 0.12f, -0.1f}, {0, 0.29f, -0.25f}, 0.1f, kOldMarble).Mirror();
    Sword(b).Turn({-87, 0, 0}).Move({0, 0.22f, 0.8f});
  });
}

// Variants: with an effigy, and broken open from within.
Prop Sarcophagus(int variant) {
  const Vec3 size{1.15f, 0.85f, 2.4f}, lid{1.3f, 0.18f, 2.55f};
  MeshBuilder b(variant);
  b.Box({1.4f, 0.18f, 2.65f}, kStoneDark, kUp * 0.09f);
  Masonry(b, size, {0.6f, 9}, kStone);
  if (variant % 2) {
    // The chest below is not hollowed out. This thin glowing sheet on its top stands for the open
    // inside, and the lid is pushed aside to show it.
    b.Box({0.85f, 0.02f, 2.1f}, Mix(kCharcoal, kGraveLight, 0.4f), kUp * size.y).Glow();
    b.BevelBox(lid, 0.06f, kStone).Turn({0, 24, 0}).Move({0.3f, size.y + 0.1f, 0.25f});
    Skull(b).Turn({-20, -60, 0}).Move({-0.25f, size.y, -0.8f});
    Bones(b, 1.4f, 4);
  } else {
    // Adding 0.09, half the lid's thickness, rests its underside on the chest. The effigy then
    // lies on its upper face, at 0.85 + 0.18 = 1.03.
    b.BevelBox(lid, 0.06f, kStone, kUp * (size.y + 0.09f));
    Effigy(b).Move(kUp * (size.y + lid.y));
  }
  Prop prop{.model = Grounded(b, kIndoorRange), .isStone = true, .solids = {Block({1.35f, 1.2f, 2.6f})}};
  if (variant % 2) prop.gleams = {{kUp * 1.7f, kGraveLight.Shaded(0.55f), 6}};
  return prop;
}

// Stone shelves of the dead, with their back to a wall at z = 0.
Prop BoneShelves(int variant) {
  constexpr float kWidth = 3.4f, kDepth = 0.55f, kShelf = 0.62f;
  MeshBuilder b(variant);
  Panel(b, {kWidth, 4 * kShelf}, kCharcoal, {0, 2 * kShelf, 0.13f});
  for (const float x : {-kWidth / 2, 0.f, kWidth / 2})
    Masonry(b, {0.22f, 4 * kShelf + 0.16f, kDepth + 0.04f}, {9, 1.3f}, kStone).Move({x, 0, kDepth / 2});
  for (int shelf = 0; shelf <= 4; ++shelf) {
    // `y` is the upper face of the slab, where the bones rest, so the slab's centre is 0.06 lower.
    // Five slabs bound four shelves; the last, at 2.6, is the top and stays bare.
    const float y = shelf * kShelf + 0.12f;
    b.Box({kWidth, 0.12f, kDepth}, kStone, {0, y - 0.06f, kDepth / 2});
    for (const float x : {-1.3f, -0.85f, -0.4f, 0.4f, 0.85f, 1.3f}) {
      if (shelf == 4 || b.random.Chance(0.25f)) continue;
      const float turn = b.random.Real(-30, 30);
      (b.random.Chance(0.65f) ? Skull(b).Scale(Vec3(1.2f)) : Bones(b, 0.08f, 2))
          .Turn({0, turn, 0})
          .Move({x, y, 0.36f});
    }
  }
  return {.model = Grounded(b, kIndoorRange),
          .isStone = true,
          .solids = {Block({kWidth + 0.2f, 2.6f, kDepth}, kForward * kDepth * 0.5f)}};
}

Prop StrewnBones(int variant) {
  MeshBuilder b(variant);
  Bones(b, 0.8f, 7);
  Skull(b).Turn({-15, 40, 20}).Move({0.2f, 0, 0.1f});
  if (variant % 2) Rubble(b, 1, 5, kStone);
  return {.model = {b.Finish(), kIndoorRange}};
}

Prop Urns(int variant) {
  MeshBuilder b(variant);
  // Each urn is three quarters the size of the one before: 1.1, 0.83, 0.62. It is scaled before it
  // is moved, so its place on the ring does not shrink as well.
  float size = 1.1f;
  for (const Vec3 at : Ring(Vec3(0), Vec2(0.33f), 3)) {
    Vessel(b, {{0.14f, 0}, {0.29f, 0.45f}, {0.13f, 0.75f}, {0.19f, 0.85f}}, 7,
           Weathered(b, Mix(kTile, kStone, 0.35f), 0.2f), kCharcoal)
        .Scale(Vec3(size))
        .Move(at);
    size *= 0.75f;
  }
  return {.model = Grounded(b, kIndoorRange), .solids = {Block({0.95f, 0.8f, 0.95f})}};
}

// An iron bracket on a wall at z = 0.
Prop WallCandle(int variant) {
  const Vec3 dish{0, 0, 0.42f};
  MeshBuilder b(variant);
  b.Box({0.14f, 0.55f, 0.06f}, kIronDark, {0, -0.15f, 0.03f});
  Strut(b, {0, -0.35f, 0.03f}, dish - kUp * 0.04f, 0.04f, kIronDark);
  b.Lathe({{0.03f, -0.06f}, {0.14f, 0}}, 6, kBronze).Move(dish);
  Taper(b, dish, 0.28f).Glow(0.35f);
  return {.model = {b.Finish(), kIndoorRange}, .flames = {{dish + kUp * 0.3f, kCandleFlame, kCandleReach}}};
}

// A cold light in a bowl, which burns on when the candles are out. Variants: green and blue.
Prop GraveLamp(int variant) {
  const Color light = variant % 2 ? kSpirit : kGraveLight;
  MeshBuilder b(variant);
  b.Lathe({{0.36f, 0}, {0.18f, 0.25f}, {0.14f, 1}, {0.38f, 1.25f}}, 6, kStoneDark);
  Nugget(b, kUp * 1.55f, {0.13f, 0.33f, 0.13f}, Mix(light, kSnow, 0.3f)).Glow();
  for (const Vec3 at : Ring(kUp * 1.33f, Vec2(0.2f), 4))
    Nugget(b, at, {0.07f, 0.16f, 0.07f}, light).Glow(0.9f);
  return {.model = {b.Finish(), kIndoorRange},
          .isStone = true,
          .solids = {Pillar(0.34f, 1.4f)},
          .gleams = {{kUp * 1.9f, light.Shaded(0.45f), 9}}};
}

// The mage's work, between two candles.
Prop MageDesk(int variant) {
  const Vec3 size{2.4f, 0.88f, 1.1f}, top = kUp * size.y;
  MeshBuilder b(variant);
  Trestle(b, size, Mix(kWoodDark, kWood, 0.4f));
  b.Box({0.8f, 0.02f, 1.14f}, kPlum, top);
  // The page is shifted by half its width first, so that it tilts about its inner edge at x = 0.
  // Its mirror image then meets it there, like an open book with the outer edges raised by about
  // 0.04.
  b.Box({0.3f, 0.04f, 0.42f}, kParchment, kRight * 0.15f)
      .Turn({0, 0, 8})
      .Move(top + Vec3(0, 0.03f, 0.15f))
      .Mirror();
  Skull(b).Turn({0, -25, 0}).Move(top + Vec3(0.6f, 0, -0.2f));
  for (int i = 0; i < 3; ++i)
    b.Box({0.32f, 0.08f, 0.42f}, kTomes[i])
        .Turn({0, 20.f * i, 0})
        .Move(top + Vec3(-0.65f, 0.04f + 0.08f * i, -0.2f));
  b.Lathe({{0.07f, 0}, {0.11f, 0.1f}, {0.03f, 0.22f}, {0.035f, 0.32f}}, 6, kGraveLight)
      .Move(top + Vec3(0.6f, 0, 0.3f))
      .Glow(0.8f);
  Prop prop{.solids = {Block(size)}};
  for (const Vec3 foot : {top + Vec3(-1, 0, 0.3f), top + Vec3(1, 0, -0.1f)}) {
    Taper(b, foot, 0.35f).Glow(0.35f);
    prop.flames.push_back({foot + kUp * 0.37f, kCandleFlame, kCandleReach * 0.7f});
  }
  // The model is finished only here because the loop above still adds candles to the mesh.
  prop.model = Grounded(b, kIndoorRange);
  return prop;
}

// Mouldering books, with their back to a wall at z = 0.
Prop TomeShelves(int variant) {
  const Vec3 size{2.6f, 2.5f, 0.5f};
  MeshBuilder b(variant);
  b.Box({size.x, size.y, 0.14f}, kWoodDark.Shaded(0.6f), {0, size.y / 2, 0.07f});
  b.Box({0.1f, size.y, size.z}, kWoodDark, {size.x / 2, size.y / 2, size.z / 2}).Mirror();
  // Boards come at 0.1, 0.7, 1.3, 1.9 and 2.5. The test on `y` in the inner loop keeps books off
  // the last one, which is the top. The tallest book, 0.48, fits the spacing of 0.6.
  for (float y = 0.1f; y < size.y + 0.1f; y += 0.6f) {
    b.Box({size.x, 0.07f, size.z}, kWood, {0, y, size.z / 2});
    for (float x = -1.12f; y < size.y - 0.3f && x < 1.15f; x += 0.17f) {
      if (b.random.Chance(0.3f)) continue;
      const float height = b.random.Real(0.3f, 0.48f);
      b.Box({0.15f, height, 0.28f}, Mix(b.random.Pick(kTomes), kFur, 0.25f), {x, y + height / 2, 0.28f});
    }
  }
  return {.model = Grounded(b, kIndoorRange), .solids = {Block(size, kForward * size.z * 0.5f)}};
}

// Drawn on the floor, where the dead are raised.
Prop RitualCircle(int variant) {
  const Color light = Mix(kPlum, kSpirit, 0.35f).Shaded(1.35f);
  MeshBuilder b(variant);
  for (const float radius : {1.85f, 1.35f}) Gores(b, {{radius, 0.02f}, {radius - 0.06f, 0.02f}}, 18, {light});
  const auto points = Ring(kUp * 0.01f, Vec2(1.3f), 7);
  // A step of 3 shares no factor with 7, so the lines form one closed star through every point: 0,
  // 3, 6, 2, 5, 1, 4 and back to 0.
  for (int i = 0; i < 7; ++i) Strut(b, points[i], points[(i + 3) % 7], 0.035f, light);
  // The first turn lays the signs flat and the move takes them out from the centre. The second
  // turn must follow the move, as it spreads the twelve around the circle, 30 degrees apart.
  for (int i = 0; i < 12; ++i)
    Runes(b, 1, 0.3f, light).Turn({-90, 0, 0}).Move({0, 0.02f, 1.72f}).Turn({0, 30.f * i, 0});
  // This comes last so that it reaches every shape drawn above.
  b.All().Glow();
  return {.model = {b.Finish(), kIndoorRange}, .gleams = {{kUp * 1.2f, light.Shaded(0.8f), 8}}};
}

// Variants: round-headed and pointed.
Prop Headstone(int variant) {
  const float peak = variant % 2 ? 1.25f : 1.02f;
  MeshBuilder b(variant);
  const Vec3 lean{b.random.Real(-10, 6), 0, b.random.Real(-9, 9)};
  // The stone and its lines lean together, while the mound is added afterwards and stays level.
  // The outline starts 0.3 below ground, which keeps the foot buried when the stone tilts.
  Mossy(b.Group([&] {
           b.Extrude({{-0.35f, -0.3f},
                      {0.35f, -0.3f},
                      {0.35f, 0.8f},
                      {0.2f, 0.97f},
                      {0, peak},
                      {-0.2f, 0.97f},
                      {-0.35f, 0.8f}},
                     0.16f, kStone);
           for (const float y : {0.45f, 0.58f, 0.71f})
             Panel(b, {0.7f - y * 0.5f, 0.04f}, kStoneDark, {0, y, 0.085f});
         }).Turn(lean));
  b.Blob({0, -0.03f, 0.9f}, {0.45f, 0.2f, 0.9f}, Mix(kMud, kMoss, 0.4f));
  return {.model = Grounded(b, kFurnitureRange), .isStone = true, .solids = {Block({0.7f, 1, 0.25f})}};
}

}  // namespace

std::vector<PropKind> CryptFurnishingKinds() {
  return {{"sarcophagus", Sarcophagus},    {"bone_shelves", BoneShelves},
          {"strewn_bones", StrewnBones},   {"urns", Urns},
          {"wall_candle", WallCandle},     {"grave_lamp", GraveLamp},
          {"mage_desk", MageDesk},         {"tome_shelves", TomeShelves},
          {"ritual_circle", RitualCircle}, {"headstone", Headstone}};
}

}  // namespace valley::art
