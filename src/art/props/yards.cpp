#include "art/props/building.h"
#include "art/props/parts.h"
#include "art/props/village.h"

namespace valley::art {
namespace {

using namespace palette;

Prop LampPost(int variant) {
  MeshBuilder b(variant);
  b.Lathe({{0.26f, 0}, {0.17f, 0.45f}}, 4, kStone);
  b.Beam(Vec3(0), kUp * 3.2f, Vec2(0.14f), kWoodDark);
  b.Box({0.09f, 0.1f, 1}, kWoodDark, {0, 3, 0.35f});
  Strut(b, kUp * 2.5f, {0, 3, 0.48f}, 0.06f, kWoodDark);
  HangingLantern(b).Move({0, 2.95f, 0.72f});
  return {.model = Grounded(b, kFurnitureRange), .solids = {Pillar(0.16f, 3.2f)}};
}

Prop VillageBanner(int variant) {
  MeshBuilder b(variant);
  b.Rod(Vec3(0), kUp * 5.2f, {0.1f, 0.06f}, 5, kWoodDark);
  Nugget(b, kUp * 5.3f, {0.1f, 0.2f, 0.1f}, kGold);
  VillageColors(b, {1, 2.4f}).Move({0, 4.9f, 0.12f});
  return {.model = Grounded(b, kStructureRange), .solids = {Pillar(0.12f, 5)}};
}

// A string of pennants, 12 long and high overhead, between two poles.
Prop Bunting(int variant) {
  constexpr Color kPennants[] = {kVillage, kGold, kRed, kLinen};
  constexpr int kCount = 16;
  constexpr float kHalf = 6, kHeight = 4.9f;
  const auto string = [](float i) {
    const float share = 2 * i / kCount - 1;
    return Vec3(kHalf * share, kHeight - 0.8f * (1 - share * share), 0);
  };
  MeshBuilder b(variant);
  for (int i = 0; i < kCount; ++i) {
    const Vec3 from = string(i), to = string(i + 1),
               tip = string(i + 0.5f) + Vec3(0, -0.6f, b.random.Real(-0.15f, 0.15f));
    b.Face({from, to, to + kUp * 0.025f, from + kUp * 0.025f}, kWoodDark).TwoSided();
    b.Triangle(string(i + 0.18f), string(i + 0.82f), tip, kPennants[i % std::size(kPennants)])
        .TwoSided()
        .Glow(0.3f);
  }
  b.Rod(kRight * kHalf, string(kCount) + kUp * 0.2f, {0.09f, 0.06f}, 5, kWoodDark).Mirror();
  return {.model = Grounded(b, kFurnitureRange),
          .solids = {Pillar(0.1f, kHeight, kRight * kHalf), Pillar(0.1f, kHeight, -kRight * kHalf)}};
}

// Two units of garden paling, for rows.
Prop Paling(int variant) {
  MeshBuilder b(variant);
  for (float x = -0.83f; x < 1; x += 0.333f) {
    const float height = b.random.Real(0.75f, 0.9f), lean = b.random.Real(-3, 3);
    b.Face({{-0.08f, 0, 0}, {0.08f, 0, 0}, {0.08f, height, 0}, {0, height + 0.12f, 0}, {-0.08f, height, 0}},
           Weathered(b, Mix(kWoodPale, kLinen, 0.4f)))
        .TwoSided()
        .Turn({0, 0, lean})
        .Move({x, 0, 0.04f});
  }
  Strut(b, {-1, 0.55f, 0}, {1, 0.55f, 0}, 0.07f, kWood);
  return {.model = Grounded(b, kClutterRange), .solids = {Block({2, 0.9f, 0.15f})}};
}

// Three units of low stone wall, for rows.
Prop GardenWall(int variant) {
  const Vec3 size{3, 0.8f, 0.5f};
  const auto build = [&](MeshBuilder& b, Detail detail) {
    if (detail != Detail::Near) {
      b.Box(size + kUp * 0.15f, kStone, kUp * 0.47f);
      return;
    }
    Walls(b, detail, size, {Walling::Stone, kStone});
    for (const float x : {-1, 0, 1}) {
      const float height = b.random.Real(0.12f, 0.2f), moss = b.random.Real(0, 0.35f);
      b.Box({0.98f, height, 0.64f}, Mix(kStone.Shaded(1.1f), kMoss, moss), {x, size.y + height / 2, 0});
    }
  };
  return {.model = AtEachDistance(build, variant), .isStone = true, .solids = {Block(size + kUp * 0.15f)}};
}

void Leaves(MeshBuilder& b, Vec3 root, Vec2 size, Color color) {
  for (const Vec3 tip : Ring(kUp * size.y, Vec2(size.x), 3)) {
    const Vec3 across = Vec3(tip.z, 0, -tip.x) * 0.6f;
    b.Triangle(root, root + tip + across, root + tip - across, Weathered(b, color)).TwoSided();
  }
}

// Three ridges of earth, 4 by 3. Variants: cabbages, pumpkins, weeds.
Prop VegetableBed(int variant) {
  MeshBuilder b(variant);
  for (const float z : {-1, 0, 1}) {
    b.Loft({Ring({0, 0, z}, {2.9f, 0.75f}, 4), Ring({0, 0.13f, z}, {2.65f, 0.3f}, 4)}, kMud);
    for (const float x : {-1.45f, -0.5f, 0.5f, 1.45f}) {
      const Vec3 at{x + b.random.Real(-0.15f, 0.15f), 0.12f, z};
      const float size = b.random.Real(0.17f, 0.28f);
      if (variant % 3 == 0) Nugget(b, at + kUp * 0.14f, Vec3(size), Mix(kLeaf, kLinen, 0.35f));
      if (variant % 3 == 1 && size > 0.21f)
        b.Blob(at + kUp * 0.16f, {size * 1.2f, size, size * 1.2f}, Mix(kEmber, kOchre, 0.4f));
      Leaves(b, at, variant % 3 == 2 ? Vec2(0.2f, size * 2.4f) : Vec2(0.36f, 0.2f),
             variant % 3 == 2 ? kGrassDry : kGrassDeep);
    }
  }
  return {.model = {b.Finish(), kClutterRange}};
}

// A standing crop, 6 by 6, that one can wade through.
Prop Wheat(int variant) {
  constexpr float kHalf = 3;
  const auto crop = [=](int rows, int stalks) {
    MeshBuilder b(variant);
    Slab(b, Vec2(2 * kHalf), Mix(kThatch, kMud, 0.45f), kUp * 0.04f);
    const float width = 1.2f * kHalf / stalks;
    for (int i = 0; i < rows * stalks; ++i) {
      const int row = i / stalks, column = i % stalks;
      const Vec3 root{(column + b.random.Real()) / stalks * 2 - 1, 0,
                      (row + b.random.Real(0.2f, 0.8f)) / rows * 2 - 1};
      const Vec3 tip{b.random.Real(-0.15f, 0.15f), b.random.Real(0.85f, 1.15f), 0};
      const float yaw = b.random.Real(0, 180);
      b.Triangle(-kRight * width, kRight * width, tip, Weathered(b, Mix(kThatch, kGold, 0.5f)))
          .TwoSided()
          .Glow(0.35f)
          .Turn({0, yaw, 0})
          .Move(root * kHalf);
    }
    b.All().ShadeFoot(0.8f, 0.8f);
    return b.Finish();
  };
  return {.model = {{crop(14, 24), 16}, {crop(8, 9), 45}, {crop(4, 4), kStructureRange}}};
}

Prop Scarecrow(int variant) {
  MeshBuilder b(variant);
  Strut(b, Vec3(0), kUp * 1.9f, 0.08f, kWoodDark);
  b.Rod({0, 1.62f, 0}, {0.7f, 1.55f, 0}, {0.1f, 0.13f}, 4, kTeal).Mirror();
  b.Rod({0.95f, 1.5f, 0}, {0.6f, 1.56f, 0}, {0.12f, 0.02f}, 4, kThatch).Mirror();
  b.Lathe({{0.36f, 0.8f}, {0.22f, 1.25f}, {0.27f, 1.72f}}, 5, kTeal).Scale({1, 1, 0.6f});
  b.Blob(kUp * 1.92f, Vec3(0.22f), kRope);
  b.Lathe({{0.42f, 2.02f}, {0.17f, 2.1f}, {0.05f, 2.4f}}, 6, kLeather);
  b.All().Turn({0, 0, 5});
  return {.model = Grounded(b, kFurnitureRange), .solids = {Pillar(0.2f, 2)}};
}

Prop WashingLine(int variant) {
  constexpr Color kWashing[] = {kLinen, kSnow, Mix(kBlue, kLinen, 0.4f), Mix(kRed, kLinen, 0.25f), kOchre};
  constexpr float kHalf = 2.4f, kHeight = 2.1f;
  MeshBuilder b(variant);
  Strut(b, kRight * kHalf, {kHalf, kHeight + 0.15f, 0}, 0.09f, kWood).Mirror();
  Strut(b, {-kHalf, kHeight, 0}, {kHalf, kHeight, 0}, 0.02f, kRope);
  for (int i = 0; i < 4; ++i) {
    const Vec2 size{b.random.Real(0.55f, 0.95f), b.random.Real(0.7f, 1.3f)};
    const float billow = b.random.Real(5, 22);
    Panel(b, size, kWashing[(i + variant) % std::size(kWashing)], -kUp * size.y * 0.5f)
        .TwoSided()
        .Glow(0.2f)
        .Turn({billow, 0, 0})
        .Move({i * 1.05f - 1.6f, kHeight, 0});
  }
  Vessel(b, {{0.32f, 0}, {0.42f, 0.35f}}, 7, kWood, kWater).Move({kHalf, 0, 0.5f});
  return {.model = Grounded(b, kFurnitureRange),
          .solids = {Pillar(0.08f, 2, kRight * kHalf), Pillar(0.08f, 2, -kRight * kHalf)}};
}

Prop Trough(int variant) {
  MeshBuilder b(variant);
  Vessel(b, {{0.42f, 0}, {0.52f, 0.55f}}, 4, kWood, kWater).Scale({2.4f, 1, 1});
  return {.model = Grounded(b, kClutterRange), .solids = {Block({1.75f, 0.55f, 0.72f})}};
}

// Straw skeps on a bench.
Prop Beehives(int variant) {
  MeshBuilder b(variant);
  Trestle(b, {2.1f, 0.5f, 0.58f}, kWood);
  for (const float x : {-0.68f, 0.f, 0.68f}) {
    b.Lathe({{0.28f, 0}, {0.28f, 0.2f}, {0.19f, 0.42f}, {0, 0.52f}}, 7, Weathered(b, kThatch))
        .Move({x, 0.5f, 0});
    Panel(b, Vec2(0.09f), kCharcoal, {x, 0.56f, 0.26f});
  }
  return {.model = Grounded(b, kClutterRange), .solids = {Block({2.1f, 0.95f, 0.6f})}};
}

// An axe left in the block, and the billets it split.
Prop ChoppingBlock(int variant) {
  MeshBuilder b(variant);
  Log(b, Vec3(0), kUp * 0.5f, 0.34f, 7);
  Strut(b, {0, 0.62f, 0}, {0.62f, 1.02f, 0}, 0.045f, kWoodPale);
  b.Extrude({{-0.05f, 0.46f}, {0.22f, 0.5f}, {0.08f, 0.73f}, {-0.02f, 0.68f}}, 0.035f, kSteel);
  for (const Vec3 at : Ring(kUp * 0.07f, {0.7f, 0.6f}, 3))
    Log(b, at, at + Yaw(b.random.Real(0, 360)) * kForward * 0.4f, 0.09f, 3);
  return {.model = Grounded(b, kClutterRange), .solids = {Block({0.58f, 0.5f, 0.58f})}};
}

// A marker at the head of a mound. Variants: a rounded stone, a cross, a stone with fresh flowers.
Prop Grave(int variant) {
  MeshBuilder b(variant);
  const float lean = b.random.Real(-6, 6);
  b.Group([&] {
     const Color stone = Mix(kStone, kMoss, b.random.Real(0, 0.3f));
     if (variant % 3 == 1) {
       b.Box({0.2f, 1.3f, 0.15f}, stone, kUp * 0.6f);
       b.Box({0.7f, 0.2f, 0.14f}, stone, kUp * 0.88f);
       return;
     }
     b.Extrude(
         {{-0.34f, -0.1f}, {0.34f, -0.1f}, {0.34f, 0.75f}, {0.17f, 0.97f}, {-0.17f, 0.97f}, {-0.34f, 0.75f}},
         0.16f, stone);
     for (const float y : {0.5f, 0.66f}) Panel(b, {y * 0.6f, 0.04f}, kStoneDark, {0, y, 0.09f});
   }).Turn({lean, 0, lean / 2});
  b.Loft({Ring({0, 0, 1.05f}, {0.6f, 1}, 6), Ring({0, 0.17f, 1.05f}, {0.3f, 0.75f}, 6)},
         variant % 3 == 2 ? kMud : kMoss);
  if (variant % 3 == 2) {
    for (const Vec3 at : Ring({0, 0.22f, 0.6f}, Vec2(0.12f), 4)) Nugget(b, at, Vec3(0.07f), kSnow);
  }
  return {.model = Grounded(b, kFurnitureRange), .isStone = true, .solids = {Block({0.66f, 1, 0.2f})}};
}

// Two units of flower border. The variant is the colour.
Prop FlowerBed(int variant) {
  constexpr Color kBlossoms[] = {kRed.Shaded(1.2f), kGold, Mix(kPlum, kSnow, 0.3f), kSnow};
  MeshBuilder b(variant);
  for (const float x : {-0.62f, 0.f, 0.62f}) {
    b.Blob({x, 0.14f, 0}, {0.48f, 0.36f, 0.38f}, Weathered(b, kLeaf), 0, 0.15f);
    for (const Vec3 at : Ring({x, 0.4f, 0}, {0.26f, 0.2f}, 3))
      Nugget(b, at + kUp * b.random.Real(0, 0.12f), Vec3(0.075f), kBlossoms[variant % std::size(kBlossoms)]);
  }
  return {.model = {b.Finish(), kClutterRange}};
}

}  // namespace

std::vector<PropKind> YardKinds() {
  return {{"lamp_post", LampPost},
          {"village_banner", VillageBanner},
          {"bunting", Bunting},
          {"paling", Paling},
          {"garden_wall", GardenWall},
          {"vegetable_bed", VegetableBed},
          {"wheat", Wheat},
          {"scarecrow", Scarecrow},
          {"washing_line", WashingLine},
          {"trough", Trough},
          {"beehives", Beehives},
          {"chopping_block", ChoppingBlock},
          {"grave", Grave},
          {"flower_bed", FlowerBed}};
}

}  // namespace valley::art
