/*
 * Makes the props of a soldiers' camp, from tents and standards to defences and a target. Each
 * maker turns a variant into a model together with simple solids that stand for it in collisions.
 * Most hand `NearAndFar` a drawing function with a `near` flag: the tents, the standard and the
 * war table draw their outline first and return early when seen from afar, so detail belongs after
 * that return. `ArmyCampKinds` pairs the makers with their names.
 */
#include <array>

#include "art/props/outpost_parts.h"
#include "art/props/outposts.h"

namespace valley::art {
namespace {

using namespace palette;

// The two emblems, about one unit across and flat in the x-y plane.
Shape CrownEmblem(MeshBuilder& b) {
  return b.Group([&] {
    b.Extrude({{-0.38f, -0.2f},
               {0.38f, -0.2f},
               {0.5f, 0.32f},
               {0.22f, 0.06f},
               {0, 0.46f},
               {-0.22f, 0.06f},
               {-0.5f, 0.32f}},
              0.06f, kGold);
    b.Box({0.76f, 0.1f, 0.06f}, kGold, {0, -0.32f, 0});
  });
}

Shape StarEmblem(MeshBuilder& b) {
  std::vector<Vec2> outline;
  for (int i = 0; i < 10; ++i)
    outline.emplace_back(FromEuler({0, 0, 36.f * i}) * kUp * (i % 2 ? 0.21f : 0.52f));
  return b.Extrude(outline, 0.06f, kLinen);
}

// A dark way in with its flaps tied back, seen from +z.
Shape TentDoor(MeshBuilder& b, Vec2 size, Color flaps) {
  const float x = size.x / 2;
  return b.Group([&] {
    b.Triangle({-x, 0, 0.03f}, {x, 0, 0.03f}, {0, size.y, 0.03f}, kCharcoal);
    // Just the flap at +x is described, and `Mirror` supplies the other. The small steps in z keep
    // the flaps in front of the dark opening.
    b.Face({{0, size.y, 0.05f},
            {x * 0.62f, size.y * 0.3f, 0.2f},
            {x, 0, 0.1f},
            {x * 1.1f, size.y * 0.4f, 0.04f}},
           flaps)
        .TwoSided()
        .Mirror();
  });
}

void GuyRope(MeshBuilder& b, Vec3 from, Vec3 peg) {
  Strut(b, from, peg, 0.025f, kRope);
  Strut(b, peg - kUp * 0.1f, peg + kUp * 0.22f, 0.06f, kWoodDark);
}

// A knight's round tent. Variants: striped, the commander's red and gold, and white under a red roof.
Prop Pavilion(int variant) {
  // This has to be even: the colours of the valance and the guy ropes alternate from side to side,
  // and an odd count would put two alike together.
  constexpr int kSides = 14;
  constexpr float kEaves = 2.25f;
  const struct {
    std::vector<Color> wall, roof;
  } liveries[] = {{{kRoyalist, kLinen}, {kRoyalist, kLinen}},
                  {{kRoyalist, kRoyalist.Shaded(0.85f)}, {kRoyalist, kGold}},
                  {{kLinen, kLinen.Shaded(0.92f)}, {kRoyalist, kRoyalist.Shaded(0.87f)}}};
  const auto& livery = liveries[variant % std::size(liveries)];
  const auto draw = [&](MeshBuilder& b, bool near) {
    Gores(b, {{2.45f, -0.1f}, {2.3f, kEaves}}, kSides, livery.wall);
    Gores(b, {{2.55f, kEaves}, {1.15f, 3.25f}, {0, 4.6f}}, kSides, livery.roof);
    Strut(b, kUp * 4.4f, kUp * 5.6f, 0.06f, kWoodDark);
    Pennant(b, 1.4f, variant % 3 == 1 ? kGold : kRoyalist).Move(kUp * 5.3f);
    // The door leans with the wall, which draws in by 0.15 over a height of 2.35, or about 3.7
    // degrees. The way in is only drawn, as the solid fills the whole tent.
    TentDoor(b, {1.2f, 2.15f}, kGold).Turn({-3.5f, 0, 0}).Move(kForward * 2.4f);
    if (!near) return;
    Nugget(b, kUp * 4.6f, Vec3(0.15f), kGold);
    const auto eaves = Ring(kUp * kEaves, Vec2(2.55f), kSides);
    for (int i = 0; i < kSides; ++i) {
      const Vec3 p = eaves[i], q = eaves[(i + 1) % kSides], drop = -kUp * 0.2f;
      b.Face({p, p + drop, (p + q) * 0.5f + drop * 2.1f, q + drop, q}, i % 2 ? kRoyalist : kGold).TwoSided();
      if (i % 2) GuyRope(b, p, Vec3(p.x, 0, p.z) * 1.32f);
    }
  };
  return {.model = NearAndFar(variant, kSkylineRange, draw), .solids = {Pillar(2.45f, 4.1f)}};
}

// A soldier's tent, open towards +z. Variants: canvas with blue bands, blue, and a royalist's.
Prop RidgeTent(int variant) {
  constexpr float kLength = 4, kRidge = 2.6f;
  const Color drab = Mix(kLinen, kRope, 0.4f);
  const Color cloth = variant % 3 == 1 ? kRepublican : drab;
  const Color band = std::array{kRepublican, drab, kRoyalist}[variant % 3];
  const auto draw = [&](MeshBuilder& b, bool near) {
    // The closed body under the canvas is 0.18 lower and also shorter, so the canvas overhangs it
    // at both ends. Its front lies at z = 1.85, exactly where the door is put.
    b.Extrude({{1.7f, -0.1f}, {1.5f, 0.75f}, {0, kRidge - 0.18f}, {-1.5f, 0.75f}, {-1.7f, -0.1f}},
              kLength - 0.3f, drab.Shaded(0.92f));
    Canvas(b, {{1.9f, 0.62f}, {0.85f, 1.68f}, {0, kRidge}, {-0.85f, 1.68f}, {-1.9f, 0.62f}}, kLength + 0.2f,
           {band, cloth, cloth.Shaded(0.94f), cloth, cloth.Shaded(0.94f), cloth, band});
    TentDoor(b, {1.5f, 2.1f}, band).Move(kForward * (kLength / 2 - 0.15f));
    if (!near) return;
    for (const float z : {-kLength / 2, kLength / 2}) {
      Strut(b, {0, 0, z}, {0, kRidge + 0.45f, z}, 0.08f, kWood);
      for (const float side : {-1, 1}) GuyRope(b, {side * 1.88f, 0.63f, z}, {side * 2.5f, 0, z * 1.1f});
    }
    Pennant(b, 0.7f, variant % 3 == 2 ? kRoyalist : kRepublican).Move({0, kRidge + 0.3f, kLength / 2});
    if (variant % 3 == 0) b.Box({0.03f, 0.5f, 0.6f}, kFur).Turn({0, 0, 44}).Move({1.25f, 1.2f, 0.3f});
  };
  // The upper solid is a square bar of 2.3 turned onto its edge. Half its diagonal is 1.63, so
  // from a centre at 0.9 it peaks at 2.53, just under the ridge at 2.6. The low block fills in the
  // foot of the slopes.
  return {.model = NearAndFar(variant, kSkylineRange, draw),
          .solids = {Block({3.4f, 0.9f, kLength}),
                     {.size = {2.3f, 2.3f, kLength}, .center = kUp * 0.9f, .euler = {0, 0, 45}}}};
}

// A standard on a tall pole. Variants: the royalists' crown and the republicans' star.
Prop Standard(int variant) {
  const bool royal = variant % 2 == 0;
  const Color field = royal ? kRoyalist : kRepublican, trim = royal ? kGold : kLinen;
  const auto draw = [&](MeshBuilder& b, bool near) {
    b.Rod(-kUp * 0.2f, kUp * 5.5f, {0.08f, 0.05f}, 5, kWoodDark);
    // The banner is built hanging from y = 0, where its crossbar lies, so that the tilt swings it
    // about the bar before it is lifted onto the pole.
    b.Group([&] {
       // The outer corners hang to -2.3, so a middle at -2.8 gives the royalists a point, and one
       // at -1.85 gives the republicans a swallowtail.
       b.Extrude({{-0.65f, 0}, {-0.65f, -2.3f}, {0, royal ? -2.8f : -1.85f}, {0.65f, -2.3f}, {0.65f, 0}},
                 0.02f, field);
       (royal ? CrownEmblem(b) : StarEmblem(b)).Move(-kUp * 1.05f);
       b.Box({1.6f, 0.07f, 0.07f}, kWoodDark);
       if (!near) return;
       b.Box({1.3f, 0.12f, 0.04f}, trim, -kUp * 0.22f);
       b.Box({0.07f, 2.25f, 0.04f}, trim, {0.62f, -1.17f, 0}).Mirror();
     })
        .Turn({-4, 0, 0})
        .Move({0, 5.05f, 0.1f});
    if (!near) return;
    b.Lathe({{0, 5.4f}, {0.11f, 5.58f}, {0, 5.95f}}, 4, royal ? kGold : kSteel);
    Rubble(b, 0.3f, 4, kRock);
  };
  return {.model = NearAndFar(variant, kSkylineRange, draw), .solids = {Pillar(0.12f, 5)}};
}

// Three units of crossed stakes along a trunk, for rows.
Prop Barricade(int variant) {
  MeshBuilder b(variant);
  Log(b, {-1.5f, 0.62f, 0}, {1.5f, 0.62f, 0}, 0.13f, 5);
  for (int i = 0; i < 6; ++i) {
    // Stakes stand from -1.25 to 1.25, which leaves a quarter of a unit at each end. In a row of
    // pieces, the spacing of 0.5 and the alternating lean therefore carry on across the joint.
    const float x = i * 0.5f - 1.25f, lean = i % 2 ? 0.65f : -0.65f;
    // Whichever way it leans, a stake crosses the middle at about 0.63 up, which is where the log
    // lies.
    Stake(b, {x, -0.1f, -lean}, {x + b.random.Real(-0.1f, 0.1f), 1.5f, lean * 1.2f}, 0.075f);
  }
  return {.model = Grounded(b, kFurnitureRange), .solids = {Block({3, 1.2f, 1})}};
}

// Three units of boarding hung with the king's colours, for rows.
Prop ShieldWall(int variant) {
  const auto draw = [&](MeshBuilder& b, bool near) {
    if (!near) {
      b.Box({3, 1.4f, 0.1f}, Mix(kWood, kRoyalist, 0.3f), kUp * 0.7f);
      return;
    }
    for (int i = 0; i < 4; ++i) b.Box({3, 0.33f, 0.08f}, Weathered(b, kWood), kUp * (0.18f + 0.35f * i));
    Stake(b, {1.42f, -0.2f, -0.08f}, {1.42f, 1.9f, -0.08f}, 0.1f).Mirror();
    for (const float x : {-0.7f, 0.7f}) {
      b.Group([&] {
         b.Extrude({{0, 0.45f}, {0, -0.5f}, {0.26f, -0.2f}, {0.34f, 0.45f}}, 0.06f, kRoyalist);
         b.Extrude({{0, 0.45f}, {0, -0.5f}, {-0.26f, -0.2f}, {-0.34f, 0.45f}}, 0.06f,
                   variant % 2 ? kGold : kLinen);
       }).Move({x, 1.05f, 0.08f});
    }
  };
  return {.model = NearAndFar(variant, kStructureRange, draw), .solids = {Block({3, 1.4f, 0.3f})}};
}

// A commander's table under an awning, with the campaign laid out on it. Variants as for the standard.
Prop WarTable(int variant) {
  const Vec3 table{2, kTableHeight, 1.1f}, post{1.9f, 0, 1.4f};
  const Color side = variant % 2 ? kRepublican : kRoyalist;
  Prop prop{.solids = {Block(table)}};
  // One list places both the solids and the drawn posts, so the two agree. The y of `post` must
  // stay 0, or the negated corner would leave the ground.
  const Vec3 posts[] = {post, -post, post * Vec3(-1, 1, 1), post * Vec3(1, 1, -1)};
  for (const Vec3 foot : posts) prop.solids.push_back(Pillar(0.08f, 2.5f, foot));
  prop.model = NearAndFar(variant, kStructureRange, [&](MeshBuilder& b, bool near) {
    Canvas(b, {{2.02f, 2.25f}, {2, 2.5f}, {0, 3.2f}, {-2, 2.5f}, {-2.02f, 2.25f}}, 2.9f,
           {side, kLinen, side, kLinen, side});
    for (const Vec3 foot : posts) Strut(b, foot, foot + kUp * 2.75f, 0.09f, kWoodDark);
    if (!near) return;
    Trestle(b, table, kWood);
    b.Box({1.3f, 0.02f, 0.8f}, kParchment, kUp * table.y).Turn({0, 6, 0});
    for (const Vec3 at : Ring(kUp * table.y, {0.42f, 0.24f}, 5))
      b.Rod(at, at + kUp * 0.13f, {0.04f, 0.01f}, 4, at.x > 0 ? kRoyalist : kRepublican);
    Mug(b).Move({0.82f, table.y, 0.3f});
  });
  return prop;
}

// A straw target that has been shot at.
Prop ArcheryButt(int variant) {
  MeshBuilder b(variant);
  Strut(b, {0.55f, 0, 0.2f}, {0.1f, 1.8f, -0.2f}, 0.07f, kWoodDark).Mirror();
  Strut(b, {0, 0, -0.7f}, {0, 1.7f, -0.2f}, 0.07f, kWoodDark);
  // The target is made lying flat and facing up. Turning it by 78 degrees makes it face +z,
  // leaning back by 12.
  b.Group([&] {
     b.Lathe({{0.62f, -0.08f}, {0.62f, 0.08f}}, 10, kThatch);
     // Each disc is smaller than the last and 0.01 further out, so the rings of radius 0.48, 0.31
     // and 0.14 don't flicker in one plane.
     for (int i = 0; i < 3; ++i)
       Disc(b, kUp * (0.09f + 0.01f * i), 0.48f - 0.17f * i, 10, i == 1 ? kLinen : kRed);
     for (const Vec3 at : Ring({0.08f, 0, 0}, {0.28f, 0.17f}, 3))
       Strut(b, at, at * 1.2f + kUp * 0.6f, 0.02f, kWoodPale);
   })
      .Turn({78, 0, 0})
      .Move({0, 1.15f, 0.08f});
  return {.model = Grounded(b, kFurnitureRange), .solids = {Block({1.2f, 1.75f, 0.6f})}};
}

}  // namespace

// The makers above are local to this file, so a new one can be used elsewhere only once it has a
// row here.
std::vector<PropKind> ArmyCampKinds() {
  return {{"pavilion", Pavilion},       {"ridge_tent", RidgeTent},   {"standard", Standard},
          {"barricade", Barricade},     {"shield_wall", ShieldWall}, {"war_table", WarTable},
          {"archery_butt", ArcheryButt}};
}

}  // namespace valley::art
