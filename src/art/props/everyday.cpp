#include "art/props/everyday.h"

#include "art/kit/palette.h"
#include "art/props/parts.h"

namespace valley::art {
namespace {

using namespace palette;

// Variants: light, dark, open and full of apples.
Prop OneBarrel(int variant) {
  MeshBuilder b(variant);
  Barrel(b, variant % 3 == 1 ? Mix(kWood, kWoodDark, 0.5f) : kWood);
  if (variant % 3 == 2) {
    for (const Vec3 at : Ring({0, 1.03f, 0}, Vec2(0.16f), 6)) Nugget(b, at, Vec3(0.085f), Weathered(b, kRed));
    Nugget(b, {0, 1.1f, 0}, Vec3(0.085f), kOchre);
  }
  return {.model = Grounded(b, kFurnitureRange), .solids = {Block({0.7f, 1, 0.7f})}};
}

// A stack that hides someone who crouches.
Prop Boxes(int variant) {
  MeshBuilder b(variant);
  const float turn = b.random.Real(-25, 25);
  Crate(b, 0.9f).Move({-0.42f, 0, 0});
  Crate(b, 0.75f).Turn({0, 8, 0}).Move({0.48f, 0, 0.03f});
  Crate(b, 0.62f).Turn({0, turn, 0}).Move({-0.35f, 0.9f, 0});
  if (variant % 2) Sack(b, kRope).Scale(Vec3(0.8f)).Move({0.5f, 0.75f, 0});
  return {.model = Grounded(b, kFurnitureRange),
          .solids = {Block({1.75f, 0.85f, 0.9f}), Block({0.65f, 1.5f, 0.65f}, {-0.35f, 0, 0})}};
}

Prop Sacks(int variant) {
  MeshBuilder b(variant);
  const Color cloth = variant % 2 ? kLinen : kRope;
  Sack(b, cloth).Turn({0, 20, 6}).Move({-0.28f, 0, -0.15f});
  Sack(b, cloth).Turn({-5, 70, -4}).Move({0.27f, 0, -0.18f});
  Sack(b, cloth).Turn({80, 75, 0}).Move({-0.3f, 0.2f, 0.25f});
  return {.model = Grounded(b, kClutterRange), .solids = {Block({1.05f, 0.65f, 0.85f})}};
}

// Variants: bare, and with drink at one end.
Prop Table(int variant) {
  const Vec3 size{1.9f, kTableHeight, 0.95f};
  MeshBuilder b(variant);
  Trestle(b, size, Mix(kWood, kWoodPale, 0.3f));
  if (variant % 2) {
    Mug(b).Move({0.7f, size.y, 0.25f});
    Mug(b).Turn({0, 140, 0}).Move({0.45f, size.y, -0.28f});
    b.Lathe({{0.07f, 0}, {0.12f, 0.12f}, {0.045f, 0.26f}, {0.065f, 0.32f}}, 6, kTile)
        .Move({0.75f, size.y, -0.08f});
  }
  return {.model = Grounded(b, kFurnitureRange), .solids = {Block(size)}};
}

// Variants: a plank bench, and a log to sit on.
Prop Bench(int variant) {
  const Vec3 size{1.7f, 0.46f, 0.38f};
  MeshBuilder b(variant);
  if (variant % 2) {
    Log(b, {-size.x / 2, 0.21f, 0}, {size.x / 2, 0.21f, 0}, 0.25f, 7);
  } else {
    Trestle(b, size, kWood);
  }
  return {.model = Grounded(b, kClutterRange), .solids = {Block(size)}};
}

Prop Stool(int variant) {
  MeshBuilder b(variant);
  b.Lathe({{0.22f, 0.41f}, {0.22f, 0.47f}}, 7, kWoodPale);
  for (const Vec3 foot : Ring(Vec3(0), Vec2(0.22f), 3))
    Strut(b, foot, foot * 0.5f + kUp * 0.42f, 0.05f, kWood);
  return {.model = Grounded(b, kClutterRange), .solids = {Block({0.38f, 0.47f, 0.38f})}};
}

// Two units of post and rail, for rows.
Prop Fence(int variant) {
  MeshBuilder b(variant);
  const Color wood = Mix(kWood, kFur, 0.4f);
  for (const float x : {-0.93f, 0.93f}) {
    const Vec3 top{x + b.random.Real(-0.03f, 0.03f), b.random.Real(1.05f, 1.2f), 0};
    b.Rod({x, -0.2f, 0}, top, {0.085f, 0.07f}, 4, Weathered(b, wood.Shaded(0.8f)));
  }
  for (const float y : {0.42f, 0.85f}) {
    const float sag = b.random.Real(-0.05f, 0.05f);
    Strut(b, {-1, y + sag, 0.05f}, {1, y - sag, 0.05f}, 0.09f, Weathered(b, wood));
  }
  return {.model = Grounded(b, kFurnitureRange), .solids = {Block({2, 1.05f, 0.2f})}};
}

// A hand cart with its shafts towards +z. Variants: sacks, hay, barrels.
Prop Cart(int variant) {
  constexpr float kBed = 0.7f;
  MeshBuilder b(variant);
  b.Box({1.3f, 0.08f, 2.1f}, kWood, {0, kBed - 0.04f, 0});
  for (const float y : {kBed + 0.12f, kBed + 0.34f}) {
    b.Box({0.05f, 0.18f, 2.1f}, Weathered(b, kWood), {0.65f, y, 0}).Mirror();
    b.Box({1.3f, 0.18f, 0.05f}, Weathered(b, kWood), {0, y, 1.02f});
  }
  for (const float z : {-0.95f, 0.95f})
    b.Beam({0.69f, 0.55f, z}, {0.69f, 1.25f, z}, Vec2(0.07f), kWoodDark).Mirror();
  b.Beam({0.5f, 0.6f, -1}, {0.42f, 0.62f, 2}, Vec2(0.08f), kWoodDark).Mirror();
  Strut(b, {0.47f, 0, 0.95f}, {0.47f, 0.6f, 0.9f}, 0.07f, kWoodDark).Mirror();
  Wheel(b, 0.58f).Move({0.8f, 0.55f, -0.25f}).Mirror();
  if (variant % 3 == 1) b.Blob({0, 1.1f, 0}, {0.75f, 0.6f, 1.1f}, kThatch, 1, 0.12f);
  for (const Vec3 at : {Vec3(-0.2f, kBed, 0.55f), Vec3(0.2f, kBed, -0.25f)}) {
    if (variant % 3 == 0) Sack(b, kRope).Move(at);
    if (variant % 3 == 2) Barrel(b, kWood).Scale(Vec3(0.9f)).Move(at);
  }
  return {.model = Grounded(b, kFurnitureRange),
          .solids = {Block({1.7f, 1.15f, 2.1f}), Block({0.95f, 0.68f, 0.9f}, {0, 0, 1.5f})}};
}

Prop Woodpile(int variant) {
  constexpr float kRadius = 0.17f;
  MeshBuilder b(variant);
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 5 - row; ++i) {
      const Vec3 at{(2 * i + row - 4) * kRadius, kRadius * (0.9f + row * 1.7f), b.random.Real(-0.06f, 0.06f)};
      Log(b, at - kForward * 0.42f, at + kForward * 0.42f, kRadius * 1.08f, 5);
    }
  }
  return {.model = Grounded(b, kFurnitureRange), .solids = {Block({1.65f, 0.85f, 0.9f})}};
}

// Variants: a rick around its pole, and bales.
Prop Hay(int variant) {
  MeshBuilder b(variant);
  b.mottle = 0.07f;
  if (variant % 2 == 0) {
    b.Lathe({{1, -0.1f}, {1.15f, 0.6f}, {0.98f, 1.2f}, {1.04f, 1.2f}, {0.6f, 1.9f}, {0.08f, 2.3f}}, 9,
            kThatch);
    b.Rod({0, 2.2f, 0}, {0.05f, 2.9f, 0}, Vec2(0.05f), 4, kWoodDark);
    return {.model = Grounded(b, kStructureRange), .solids = {Pillar(1.05f, 2.2f)}};
  }
  for (const Vec3 at : {Vec3(-0.48f, 0.32f, 0), Vec3(0.48f, 0.32f, 0.08f), Vec3(0, 0.95f, 0)}) {
    b.BevelBox({0.9f, 0.64f, 1.4f}, 0.09f, Weathered(b, kThatch, 0.06f), at);
    for (const float z : {-0.35f, 0.35f}) b.Box({0.91f, 0.65f, 0.04f}, kLeather, at + kForward * z);
  }
  return {.model = Grounded(b, kFurnitureRange), .solids = {Block({1.85f, 1.25f, 1.45f})}};
}

// It has no solid, since one can walk into a fire. Variants: open, and with a roast on a spit.
Prop Campfire(int variant) {
  MeshBuilder b(variant);
  Hearth(b, 0.62f);
  if (variant % 2) {
    Strut(b, {0.9f, 0, 0}, {0.86f, 1.2f, 0}, 0.06f, kWoodDark).Mirror();
    Strut(b, {-1.05f, 1.08f, 0.04f}, {1.05f, 1.08f, 0.04f}, 0.03f, kIronDark);
    b.Blob({0, 1.08f, 0.04f}, {0.33f, 0.16f, 0.17f}, kRust);
  }
  return {.model = {b.Finish(), kFurnitureRange}, .flames = {{{0, 0.15f, 0}, 1, 7}}};
}

// A brew on a tripod over embers.
Prop Cauldron(int variant) {
  MeshBuilder b(variant);
  Hearth(b, 0.5f);
  Vessel(b, {{0.2f, 0}, {0.46f, 0.16f}, {0.52f, 0.4f}, {0.41f, 0.62f}, {0.47f, 0.68f}}, 10, kIronDark, kGreen)
      .Move(kUp * 0.36f);
  Disc(b, {0, 0.96f, 0}, 0.39f, 10, Mix(kGraveLight, kGreen, 0.35f)).Glow(0.8f);
  for (const Vec3 at : Ring({0.04f, 0.97f, 0}, {0.2f, 0.13f}, 3))
    Nugget(b, at, Vec3(0.05f), kGraveLight).Glow();
  for (const Vec3 foot : Ring(Vec3(0), Vec2(0.75f), 3))
    Strut(b, foot, kUp * 2.2f - foot * 0.12f, 0.06f, kWoodDark);
  Strut(b, {0.44f, 1.02f, 0}, {0, 1.5f, 0}, 0.025f, kIron).Mirror();
  Strut(b, {0, 1.5f, 0}, {0, 1.95f, 0}, 0.025f, kIron);
  return {.model = {b.Finish(), kFurnitureRange},
          .solids = {Block({1.05f, 1.3f, 1.05f})},
          .flames = {{{0, 0.08f, 0}, 0.3f}}};
}

Prop TorchPost(int variant) {
  MeshBuilder b(variant);
  b.Rod({0, -0.2f, 0}, {0, 2, 0}, {0.08f, 0.055f}, 5, kWoodDark);
  b.Lathe({{0.06f, 1.9f}, {0.17f, 2.15f}}, 6, kIronDark);
  b.Lathe({{0.14f, 2.15f}, {0, 2.24f}}, 6, kEmber).Glow();
  return {.model = Grounded(b, kFurnitureRange),
          .solids = {Pillar(0.1f, 2.1f)},
          .flames = {{{0, 2.2f, 0}, 0.3f, 5}}};
}

Prop Signpost(int variant) {
  MeshBuilder b(variant);
  b.Beam({0, -0.2f, 0}, {0, 2.4f, 0}, Vec2(0.13f), kWoodDark);
  for (int i = 0; i < 3; ++i) {
    const float yaw = i * 110 + b.random.Real(-15, 15);
    b.Group([&] {
       b.Extrude({{-0.15f, -0.1f}, {0.7f, -0.1f}, {0.88f, 0}, {0.7f, 0.1f}, {-0.15f, 0.1f}}, 0.05f,
                 kWoodPale);
       for (const float x : {0.18f, 0.38f, 0.58f}) b.Box({0.15f, 0.045f, 0.06f}, kWoodDark, {x, 0, 0});
     })
        .Move({0, 2.15f - 0.27f * i, 0.08f})
        .Turn({0, yaw, 0});
  }
  return {.model = Grounded(b, kFurnitureRange), .solids = {Pillar(0.1f, 2.4f)}};
}

// The variant is the side whose shield leans on it: village, royalists, republicans, bandits.
Prop WeaponRack(int variant) {
  constexpr Color kSides[] = {kVillage, kRoyalist, kRepublican, kBandit};
  MeshBuilder b(variant);
  for (const float z : {-0.3f, 0.3f})
    b.Beam({0.85f, 0, z}, {0.85f, 1.35f, -0.1f}, Vec2(0.08f), kWoodDark).Mirror();
  b.Box({1.9f, 0.08f, 0.08f}, kWood, {0, 1.2f, -0.1f});
  b.Box({1.7f, 0.2f, 0.25f}, kWood, {0, 0.2f, 0.1f});
  for (const float x : {-0.65f, -0.42f, -0.19f}) Spear(b).Turn({-9, 0, 0}).Move({x, 0.1f, 0.14f});
  for (const float x : {0.12f, 0.42f}) Sword(b).Turn({-9, 0, 0}).Move({x, 0.28f, 0.12f});
  RoundShield(b, kSides[variant % std::size(kSides)]).Turn({-18, 0, 0}).Move({0.68f, 0.35f, 0.38f});
  return {.model = Grounded(b, kFurnitureRange), .solids = {Block({1.9f, 1.35f, 0.7f})}};
}

}  // namespace

Prop Chest(bool locked) {
  const Color wood = locked ? Mix(kWoodDark, kRed, 0.2f) : kWood, metal = locked ? kGold : kIron;
  MeshBuilder b(locked);
  const auto arch = [&](float grow, float length, Color color) {
    const float x = 0.32f + grow, y = 0.72f + grow;
    return b
        .Extrude({{-x, 0},
                  {x, 0},
                  {x, 0.5f},
                  {x * 0.75f, y - 0.08f},
                  {x * 0.3f, y},
                  {-x * 0.3f, y},
                  {-x * 0.75f, y - 0.08f},
                  {-x, 0.5f}},
                 length, color)
        .Turn({0, 90, 0});
  };
  arch(0, 1.04f, wood);
  arch(0.02f, 0.09f, locked ? kIron : kIronDark).Move({0.36f, 0, 0}).Mirror();
  b.Box({1.07f, 0.04f, 0.67f}, kIronDark, {0, 0.45f, 0});
  b.Box({1.08f, 0.08f, 0.69f}, kWoodDark, {0, 0.04f, 0});
  b.Box({0.1f, 0.17f, 0.04f}, metal, {0, 0.45f, 0.34f});
  if (locked) {
    b.BevelBox({0.2f, 0.18f, 0.08f}, 0.025f, metal, {0, 0.3f, 0.37f});
    Panel(b, {0.03f, 0.08f}, kCharcoal, {0, 0.3f, 0.415f});
  }
  return {.model = Grounded(b, kFurnitureRange), .solids = {Block({1.08f, 0.74f, 0.69f})}};
}

std::vector<PropKind> EverydayKinds() {
  return {{"barrel", OneBarrel},
          {"boxes", Boxes},
          {"sacks", Sacks},
          {"table", Table},
          {"bench", Bench},
          {"stool", Stool},
          {"fence", Fence},
          {"cart", Cart},
          {"woodpile", Woodpile},
          {"hay", Hay},
          {"campfire", Campfire},
          {"cauldron", Cauldron},
          {"torch_post", TorchPost},
          {"signpost", Signpost},
          {"weapon_rack", WeaponRack},
          {"chest", [](int variant) { return Chest(variant % 2); }}};
}

}  // namespace valley::art
