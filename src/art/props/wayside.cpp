#include "art/props/outpost_parts.h"
#include "art/props/outposts.h"

namespace valley::art {
namespace {

using namespace palette;

constexpr float kWagonBed = 0.85f;

// A covered wagon with its pole towards +z.
void DrawWagon(MeshBuilder& b, const std::vector<Color>& cover, Color boards, bool near) {
  const std::vector<Vec2> hoop{{0.95f, 1.4f}, {1.08f, 2.1f},  {0.7f, 2.7f},  {0, 2.92f},
                               {-0.7f, 2.7f}, {-1.08f, 2.1f}, {-0.95f, 1.4f}};
  Canvas(b, hoop, 3.3f, cover);
  b.Box({1.8f, 0.6f, 3.6f}, boards, kUp * (kWagonBed + 0.3f));
  b.Extrude(hoop, 2.6f, Mix(cover.front(), kCharcoal, 0.75f)).Scale({0.9f, 0.9f, 1});
  for (const float z : {-1.15f, 1.15f}) {
    const Vec3 hub{1.02f, 0.62f, z};
    (near ? Wheel(b, 0.65f) : b.Rod(-kRight * 0.05f, kRight * 0.05f, Vec2(0.62f), 6, kWoodDark))
        .Move(hub)
        .Mirror();
    if (near) Strut(b, hub, hub * Vec3(-1, 1, 1), 0.14f, kWoodDark);
  }
  if (!near) return;
  for (const float z : {-1.72f, -0.57f, 0.57f, 1.72f})
    b.Box({1.88f, 0.68f, 0.1f}, kWoodDark, {0, kWagonBed + 0.3f, z});
  b.Box({1.6f, 0.08f, 0.45f}, kWoodPale, {0, 1.55f, 1.7f});
  Strut(b, {0.4f, 0.75f, 1.5f}, {0.3f, 0.06f, 3.6f}, 0.08f, kWood).Mirror();
  Sack(b, kRope).Scale(Vec3(0.8f)).Move({0.35f, 1.45f, -1.55f});
}

Prop::Solid WagonSolid() { return Block({2.15f, 2.7f, 3.6f}); }

// An army's baggage. Variants: republican and royalist.
Prop SupplyWagon(int variant) {
  const Color side = variant % 2 ? kRoyalist : kRepublican, cloth = Mix(kLinen, kRope, 0.25f);
  const auto draw = [&](MeshBuilder& b, bool near) {
    DrawWagon(b, {cloth, side, cloth, cloth.Shaded(0.94f), side, cloth}, kWood, near);
  };
  return {.model = NearAndFar(variant, kStructureRange, draw), .solids = {WagonSolid()}};
}

// A pedlar's wagon, with his wares on a rug and a counter under an awning on its +x side.
Prop PedlarWagon(int variant) {
  const Vec3 counter{2.1f, 0, -0.9f}, pole{3.5f, 0, 1.5f};
  const auto draw = [&](MeshBuilder& b, bool near) {
    const std::vector<Color> stripes{kPlum, kOchre, kPlum, kOchre, kPlum, kOchre, kPlum};
    DrawWagon(b, stripes, kTeal, near);
    Canvas(b, {{3.62f, 2.15f}, {3.6f, 2.4f}, {2.1f, 2.45f}, {0.7f, 2.75f}}, 3.1f, stripes);
    for (const float side : {-1, 1})
      Strut(b, pole * Vec3(1, 0, side), pole * Vec3(1, 0, side) + kUp * 2.6f, 0.08f, kWoodDark);
    if (!near) return;
    b.Box({2.3f, 0.04f, 2.8f}, kRed.Shaded(0.8f), {2.4f, 0.02f, 0});
    b.Box({1.9f, 0.05f, 2.4f}, Mix(kOchre, kRed, 0.5f), {2.4f, 0.03f, 0});
    Trestle(b, {1.7f, kTableHeight, 0.7f}, kWood).Move(counter);
    float x = -0.65f;
    for (const Color glass : {kRed, kBlue, kGreen, kGold, kPlum}) {
      b.Lathe({{0.06f, 0}, {0.1f, 0.1f}, {0.03f, 0.2f}, {0.04f, 0.29f}}, 5, glass)
          .Move(counter + Vec3(x, kTableHeight, x * x * 0.4f))
          .Glow(0.3f);
      x += 0.32f;
    }
    RoundShield(b, kBandit).Turn({0, 90, 0}).Move({1.12f, 1.7f, 0.2f});
    HangingLantern(b).Move(pole + Vec3(-0.2f, 2.38f, -0.1f));
  };
  return {.model = NearAndFar(variant, kStructureRange, draw),
          .solids = {WagonSolid(), Block({1.7f, kTableHeight, 0.7f}, counter), Pillar(0.08f, 2.5f, pole),
                     Pillar(0.08f, 2.5f, pole * Vec3(1, 0, -1))}};
}

// Packed for a long road, with a lamp lit. It is small, so that all of it is within reach of its origin.
Prop TravelCart(int variant) {
  constexpr float kSize = 0.72f;
  MeshBuilder b(variant);
  b.Group([&] {
     DrawWagon(b, {kVillage, kLinen, kLinen, kLinen, kVillage}, kWood, true);
   }).Scale(Vec3(kSize));
  // The lamp hangs ahead of the driver's seat, where it lights the road and does not stand in front of the
  // load to one who comes from behind.
  Strut(b, {0.62f, 0.7f, 1.25f}, {0.62f, 2.6f, 1.35f}, 0.06f, kWoodDark);
  Strut(b, {0.62f, 2.55f, 1.3f}, {0.62f, 2.62f, 1.8f}, 0.05f, kWoodDark);
  HangingLantern(b).Move({0.62f, 2.6f, 1.72f});
  return {.model = Grounded(b, kStructureRange),
          .solids = {Block(WagonSolid().size * kSize)},
          .gleams = {{{0.62f, 2.2f, 1.9f}, kFlame, 6}}};
}

// A thatched roof on posts, with a bench along its back wall.
Prop WaysideShelter(int variant) {
  const Vec3 post{2.1f, 0, 1.3f}, wall{4.4f, 1.3f, 0.4f}, bench{3.2f, 0.46f, 0.45f};
  const auto draw = [&](MeshBuilder& b, bool near) {
    Mossy(Masonry(b, wall, near ? Vec2(0.7f, 0.33f) : Vec2(5), kStone)).Move(-kForward * post.z);
    for (const float z : {-post.z, post.z})
      Strut(b, {post.x, 0, z}, {post.x, 2.6f, z}, 0.2f, kWoodDark).Mirror();
    for (int i = 0; i < 3; ++i) {
      const float x = 2 - 0.68f * i, y = 2.3f + 0.5f * i;
      b.Extrude({{x, y}, {x + 0.05f, y + 0.18f}, {x - 0.7f, y + 0.66f}, {x - 0.7f, y + 0.45f}},
                5.2f - 0.06f * i, Weathered(b, kThatch, 0.06f))
          .Turn({0, 90, 0})
          .Copy()
          .Turn({0, 180, 0});
    }
    if (!near) return;
    Strut(b, {post.x, 2.55f, -1.6f}, {post.x, 2.55f, 1.6f}, 0.16f, kWoodDark).Mirror();
    Strut(b, {post.x, 2.55f, 0}, {post.x, 3.75f, 0}, 0.14f, kWoodDark).Mirror();
    Trestle(b, bench, kWood).Move({0, 0, -0.8f});
    HangingLantern(b).Move({1.6f, 2.6f, 1.4f});
  };
  return {.model = NearAndFar(variant, kSkylineRange, draw),
          .solids = {Block(wall, -kForward * post.z), Block(bench, {0, 0, -0.8f}), Pillar(0.14f, 2.6f, post),
                     Pillar(0.14f, 2.6f, post * Vec3(-1, 0, 1))},
          .roofs = {Block({5.2f, 0.1f, 4.2f}, kUp * 2.15f)}};
}

// A little roofed niche on a pillar, where travellers leave flowers.
Prop WaysideShrine(int variant) {
  MeshBuilder b(variant);
  b.Box({1.1f, 0.6f, 1}, kStoneDark, -kUp * 0.05f);
  Mossy(Masonry(b, {0.7f, 1.2f, 0.6f}, {0.35f, 0.3f}, kStone));
  b.Box({0.9f, 0.1f, 0.85f}, kStone, kUp * 1.25f);
  b.Extrude({{-0.38f, 1.3f}, {0.38f, 1.3f}, {0.38f, 2}, {0, 2.35f}, {-0.38f, 2}}, 0.45f, kPlaster)
      .Move(-kForward * 0.08f);
  b.Extrude({{-0.25f, 1.32f}, {0.25f, 1.32f}, {0.25f, 1.88f}, {0, 2.1f}, {-0.25f, 1.88f}}, 0.02f,
            kBlue.Shaded(0.7f))
      .Move(kForward * 0.15f);
  b.Extrude({{0, 2.33f}, {0.58f, 1.82f}, {0.62f, 1.92f}, {0, 2.47f}}, 0.9f, variant % 2 ? kSlate : kTile)
      .Mirror();
  b.Lathe({{0.11f, 1.3f}, {0.06f, 1.55f}, {0.09f, 1.67f}, {0.03f, 1.72f}, {0.06f, 1.79f}, {0, 1.87f}}, 5,
          kGold)
      .Move(kForward * 0.25f);
  Taper(b, {0.28f, 1.3f, 0.32f}, 0.15f).Mirror();
  for (const Vec3 at : Ring({0, 0.3f, 0.41f}, {0.4f, 0.05f}, 7))
    Nugget(b, at, Vec3(0.07f), at.x > 0 ? kRed : kLinen);
  return {.model = Grounded(b, kFurnitureRange), .isStone = true, .solids = {Block({0.9f, 2.3f, 0.8f})}};
}

Prop StandingStone(int variant) {
  const Vec3 size{1.3f, 2.6f + variant % 3 * 0.6f, 0.8f};
  MeshBuilder b(variant);
  Mossy(Megalith(b, size, kRock));
  return {.model = Grounded(b, kSkylineRange), .isStone = true, .solids = {Block(size)}};
}

// Big enough to wait behind.
Prop GreatStone(int variant) {
  MeshBuilder b(variant);
  b.mottle = 0.06f;
  Megalith(b, {3, 2.9f, 2.4f}, kRock);
  Megalith(b, {1.3f, 1, 1.2f}, kRock).Move({1.6f, 0, 0.3f});
  Rubble(b, 2, 5, kRock);
  Mossy(b.All());
  return {.model = Grounded(b, kSkylineRange),
          .isStone = true,
          .solids = {Pillar(1.4f, 2.9f), Pillar(0.65f, 1, {1.6f, 0, 0.3f})}};
}

Prop Cairn(int variant) {
  MeshBuilder b(variant);
  float y = 0.05f;
  for (float radius = 0.68f; radius > 0.15f; radius *= 0.75f) {
    const Vec3 at{b.random.Real(-0.05f, 0.05f), y, b.random.Real(-0.05f, 0.05f)};
    b.Blob(at, {radius, radius * 0.55f, radius}, Weathered(b, kStone, 0.15f), 0, 0.12f);
    y += radius * 0.7f;
  }
  Mossy(b.All());
  return {.model = Grounded(b, kFurnitureRange), .isStone = true, .solids = {Pillar(0.45f, 1.4f)}};
}

// Four units of a wall that is falling down.
Prop RuinedWall(int variant) {
  constexpr float kCourse = 0.45f;
  constexpr int kCourses[][4] = {{3, 5, 6, 4}, {4, 3, 3, 1}, {2, 3, 4, 7}};
  Prop prop{.isStone = true};
  for (int i = 0; i < 4; ++i)
    prop.solids.push_back(
        Block({1, (kCourses[variant % 3][i] + 1) * kCourse, 0.7f}, {i - 1.5f, -kCourse, 0}));
  prop.model = NearAndFar(variant, kStructureRange, [&](MeshBuilder& b, bool near) {
    for (const Prop::Solid& block : prop.solids)
      Masonry(b, block.size, near ? Vec2(1, kCourse) : Vec2(9), kStone).Move({block.center.x, -kCourse, 0});
    if (near) Rubble(b, 2, 7, kStone);
    Mossy(b.All());
  });
  return prop;
}

// The old toll gate, whose arch spans the road.
Prop RoadArch(int variant) {
  constexpr float kHalfSpan = 3, kSpring = 4;
  const Vec3 pier{2, kSpring + 0.5f, 2}, foot{kHalfSpan + pier.x / 2, -0.5f, 0};
  const auto draw = [&](MeshBuilder& b, bool near) {
    for (const float side : {-1, 1}) {
      b.Group([&] {
         Masonry(b, pier, near ? Vec2(1, 0.56f) : Vec2(9), kStone);
         b.Box({2.3f, 0.3f, 2.3f}, kOldMarble, kUp * pier.y);
         Masonry(b, {1.3f, side > 0 ? 3.4f : 2.2f, 1.3f}, near ? Vec2(0.7f, 0.56f) : Vec2(9), kStone)
             .Move({side * 0.3f, pier.y, 0});
         b.Extrude({{-0.5f, 0}, {-0.5f, -2}, {0, -2.4f}, {0.5f, -2}, {0.5f, 0}}, 0.04f, kVillage)
             .Move({0, pier.y - 0.2f, 1.06f});
         b.Box({0.45f, 0.45f, 0.04f}, kGold).Turn({0, 0, 45}).Move({0, pier.y - 1.2f, 1.09f});
       }).Move(foot * Vec3(side, 1, 1));
    }
    Voussoirs(b, {kHalfSpan, kHalfSpan + 1.1f}, 1.6f, 13, kOldMarble).Move(kUp * kSpring);
    Mossy(b.All());
  };
  return {.model = NearAndFar(variant, kSkylineRange, draw),
          .isStone = true,
          .solids = {Block(pier, foot), Block(pier, foot * Vec3(-1, 1, 1))}};
}

// Pale toadstools that shine a little. They are too small to be taken for those one can pick.
Prop Toadstools(int variant) {
  MeshBuilder b(variant);
  for (const Vec3 at : Ring(Vec3(0), Vec2(0.2f), 3)) {
    const float size = b.random.Real(0.6f, 1.2f);
    b.Group([&] {
       Gores(b, {{0.025f, -0.1f}, {0.018f, 0.18f}}, 4, {kLinen});
       b.Lathe({{0.1f, 0.16f}, {0.07f, 0.23f}, {0, 0.26f}}, 6, Mix(kSpirit, kLinen, 0.3f)).Glow(0.75f);
     })
        .Scale(Vec3(size))
        .Move(at * size);
  }
  return {.model = {b.Finish(), kClutterRange}};
}

}  // namespace

std::vector<PropKind> WaysideKinds() {
  return {{"supply_wagon", SupplyWagon},     {"pedlar_wagon", PedlarWagon},
          {"travel_cart", TravelCart},       {"wayside_shelter", WaysideShelter},
          {"wayside_shrine", WaysideShrine}, {"standing_stone", StandingStone},
          {"great_stone", GreatStone},       {"cairn", Cairn},
          {"ruined_wall", RuinedWall},       {"road_arch", RoadArch},
          {"toadstools", Toadstools}};
}

}  // namespace valley::art
