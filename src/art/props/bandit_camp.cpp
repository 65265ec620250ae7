/*
 * Builds the props of a bandit camp, each from a variant number that goes to the mesh builder and
 * for some props also picks extra parts. Large props hand a draw function to NearAndFar and leave
 * out small parts when `near` is false; the others fill one MeshBuilder and pass it to Grounded.
 * Solids are written by hand beside the shapes, so a shape that moves needs its solid moved too.
 */
#include "art/props/outpost_parts.h"
#include "art/props/outposts.h"

namespace valley::art {
namespace {

using namespace palette;

// Starts at a random colour and then takes them in turn, so up to four hides in a row begin from
// different colours: with `first` at 2, three hides use entries 2, 3 and 0.
std::vector<Color> Hides(MeshBuilder& b, int count) {
  constexpr Color kHides[] = {kLeather, kFur, Mix(kLeather, kRope, 0.55f), Mix(kFur, kWoodDark, 0.5f)};
  std::vector<Color> hides;
  for (int i = 0, first = b.random.Int(0, 3); i < count; ++i)
    hides.push_back(Weathered(b, kHides[(first + i) % 4]));
  return hides;
}

// A beast's skin, flat in the x-y plane.
Shape Pelt(MeshBuilder& b, Color fur) {
  // Only the half at +x is outlined. It begins and ends at x = 0, so its mirror image meets it
  // along the spine without a gap.
  return b.Group([&] {
    b.Extrude({{0, -0.85f},
               {0.2f, -0.6f},
               {0.62f, -0.72f},
               {0.42f, -0.25f},
               {0.42f, 0.2f},
               {0.65f, 0.6f},
               {0.2f, 0.55f},
               {0, 0.85f}},
              0.03f, fur)
        .Mirror();
  });
}

Shape HornedSkull(MeshBuilder& b) {
  return b.Group([&] {
    Skull(b);
    b.Rod({0.1f, 0.2f, 0}, {0.28f, 0.26f, 0}, {0.045f, 0.035f}, 4, kRope).Mirror();
    b.Rod({0.27f, 0.25f, 0}, {0.33f, 0.48f, 0.04f}, {0.035f, 0}, 4, kRope).Mirror();
  });
}

// The band's torn black flag, hanging from the origin.
Shape BlackFlag(MeshBuilder& b) {
  return b.Group([&] {
    b.Extrude({{-0.5f, 0},
               {-0.52f, -1.5f},
               {-0.3f, -1.15f},
               {-0.1f, -1.7f},
               {0.12f, -1.2f},
               {0.3f, -1.45f},
               {0.5f, -1.1f},
               {0.5f, 0}},
              0.02f, kBandit);
    b.Box({0.1f, 0.9f, 0.04f}, kRed).Turn({0, 0, 38}).Move(-kUp * 0.58f).Mirror();
  });
}

// Three units of sharpened trunks, for rows.
Prop Palisade(int variant) {
  constexpr int kTrunks = 7;
  const auto draw = [&](MeshBuilder& b, bool near) {
    for (int i = 0; i < kTrunks; ++i) {
      // Trunks stand 3 / 7 = 0.43 apart with half of that left at each end, so x runs from -1.29
      // to 1.29 and sections set three units apart keep the spacing across the joint.
      const float x = (i + 0.5f) * 3 / kTrunks - 1.5f;
      const Vec3 tip{x + b.random.Real(-0.06f, 0.06f), b.random.Real(2.5f, 3.3f),
                     b.random.Real(-0.05f, 0.22f)};
      if (near) {
        Stake(b, {x, -0.5f, 0}, tip, 0.25f);
      } else {
        // From afar a trunk is one flat, pointed face. It is 0.44 wide against a spacing of 0.43,
        // so neighbours just overlap and leave no gaps, and it needs TwoSided because it has no
        // back.
        const float left = x - 0.22f, right = x + 0.22f, shoulder = tip.y - 0.6f;
        b.Face({{left, -0.5f, 0}, {right, -0.5f, 0}, {right, shoulder, 0}, tip, {left, shoulder, 0}},
               Weathered(b, Mix(kBark, kWood, 0.4f), 0.2f))
            .TwoSided();
      }
    }
    if (!near) return;
    Strut(b, {-1.5f, 1.5f, -0.22f}, {1.5f, 1.65f, -0.22f}, 0.13f, kWoodDark);
    if (variant % 3 == 1) Strut(b, {0.3f, -0.1f, -0.7f}, {0.3f, 1.6f, -0.25f}, 0.13f, kWoodDark);
    if (variant % 3 == 2) Stake(b, {0, -0.1f, 0.1f}, {0.1f, 1.3f, 0.9f}, 0.09f);
  };
  // The block starts half a unit underground like the trunks, so it ends at 2.8, among tips that
  // vary from 2.5 to 3.3.
  return {.model = NearAndFar(variant, kSkylineRange, draw), .solids = {Block({3, 3.3f, 0.5f}, -kUp * 0.5f)}};
}

// An open gateway, eight units from post to post.
Prop PalisadeGate(int variant) {
  constexpr float kHalf = 4;
  const auto draw = [&](MeshBuilder& b, bool near) {
    Stake(b, {kHalf, -0.3f, 0}, {kHalf - 0.1f, 6, 0}, 0.36f).Mirror();
    Log(b, {-kHalf - 0.8f, 4.5f, 0.3f}, {kHalf + 0.8f, 4.7f, 0.3f}, 0.22f);
    Strut(b, {kHalf, 3.2f, 0.2f}, {kHalf - 1.4f, 4.55f, 0.3f}, 0.18f, kBark).Mirror();
    BlackFlag(b).Move({1.7f, 4.45f, 0.5f}).Mirror();
    if (near) HornedSkull(b).Scale(Vec3(2.6f)).Turn({12, 0, 0}).Move({0, 4.3f, 0.55f});
  };
  return {.model = NearAndFar(variant, kSkylineRange, draw),
          .solids = {Pillar(0.4f, 5.5f, kRight * kHalf), Pillar(0.4f, 5.5f, -kRight * kHalf)}};
}

// Hides over a cone of poles.
Prop HideTent(int variant) {
  constexpr int kSides = 9;
  const auto draw = [&](MeshBuilder& b, bool near) {
    Gores(b, {{2.1f, -0.1f}, {1.45f, 1.3f}}, kSides, Hides(b, 3));
    // These hides start lower and wider than the ones below end, at height 1.22 against 1.3 and
    // radius 1.53 against 1.45, so they lap over them.
    Gores(b, {{1.53f, 1.22f}, {0.22f, 3.4f}}, kSides, Hides(b, 4));
    b.Face({{-0.62f, 0, 2}, {0.62f, 0, 2}, {0.3f, 1.25f, 1.47f}, {-0.3f, 1.25f, 1.47f}}, kCharcoal);
    b.Triangle({-0.3f, 1.25f, 1.47f}, {0.3f, 1.25f, 1.47f}, {0, 1.9f, 1.09f}, kCharcoal);
    // The top of a pole is its foot times -0.2, so each pole crosses the axis and the ends fan out
    // above the hides. From afar only three are drawn, from height 2.6 up, close to the line of
    // the full pole: radius 0.64 against 0.62.
    for (const Vec3 foot : Ring(Vec3(0), Vec2(2.14f), near ? kSides : 3))
      Strut(b, near ? foot : foot * 0.3f + kUp * 2.6f, kUp * 4.4f - foot * 0.2f, 0.07f, kWoodDark);
    if (!near) return;
    Gores(b, {{0.82f, 2.45f}, {0.66f, 2.72f}}, kSides, {kRed, kBandit});
    if (variant % 2) HornedSkull(b).Scale(Vec3(1.3f)).Move({0, 1.95f, 1.08f});
  };
  return {.model = NearAndFar(variant, kSkylineRange, draw), .solids = {Pillar(1.8f, 1.9f), Pillar(0.9f, 3)}};
}

// A slope of hides over two beds, open towards +z.
Prop LeanTo(int variant) {
  MeshBuilder b(variant);
  // The profile is drawn with its low edge at +x. The quarter turn takes that edge to -z and
  // brings the raised lip over the opening.
  Canvas(b, {{1.3f, 0}, {0.1f, 1.15f}, {-1.1f, 2.1f}, {-1.3f, 1.85f}}, 3.4f, Hides(b, 4)).Turn({0, 90, 0});
  Strut(b, {1.65f, 0, 1.1f}, {1.65f, 2.35f, 1.1f}, 0.11f, kBark).Mirror();
  Strut(b, {1.68f, 0, -1.35f}, {1.68f, 2.3f, 1.3f}, 0.09f, kBark).Mirror();
  Log(b, {-1.95f, 2.1f, 1.1f}, {1.95f, 2.1f, 1.1f}, 0.07f, 4);
  for (const float x : {-0.8f, 0.7f}) {
    Pelt(b, Weathered(b, kFur, 0.2f)).Turn({90, x * 10, 0}).Move({x, 0.05f, 0.3f});
    b.Rod({x - 0.35f, 0.15f, -0.45f}, {x + 0.35f, 0.15f, -0.45f}, Vec2(0.14f), 5, Weathered(b, kRope));
  }
  // The tilted slab follows the canvas: half its depth, 1.6, times the sine of 41 degrees is 1.05,
  // so it rises from the ground to 2.1. The block after it fills the low space at the back.
  return {.model = Grounded(b, kStructureRange),
          .solids = {{.size = {3.4f, 0.15f, 3.2f}, .center = {0, 1.05f, -0.1f}, .euler = {-41, 0, 0}},
                     Block({3.4f, 1.25f, 1.2f}, {0, 0, -0.4f}),
                     Pillar(0.1f, 2.3f, {1.65f, 0, 1.1f}),
                     Pillar(0.1f, 2.3f, {-1.65f, 0, 1.1f})}};
}

// A crow's nest on four trunks.
Prop Lookout(int variant) {
  constexpr float kDeck = 5.2f;
  const auto feet = Ring(Vec3(0), Vec2(2.1f), 4), tops = Ring(kUp * (kDeck + 2.4f), Vec2(1.5f), 4);
  Prop prop{.solids = {Block({2.8f, 1.1f, 2.8f}, kUp * kDeck)}};
  // These pillars stand upright while the legs lean inwards. Taking 0.96 of the foot puts them at
  // radius 2.02, where the leg is about one unit above the ground.
  for (const Vec3 foot : feet) prop.solids.push_back(Pillar(0.25f, kDeck, foot * 0.96f));
  prop.model = NearAndFar(variant, kSkylineRange, [&](MeshBuilder& b, bool near) {
    for (int i = 0; i < 4; ++i) {
      // `up` is 0 at the foot and 1 at the top; -0.05 carries the line on to 0.38 below ground.
      // The remainder lets i + 1 wrap from the last leg to the first.
      const auto leg = [&](int which, float up) { return glm::mix(feet[which % 4], tops[which % 4], up); };
      Log(b, leg(i, -0.05f), tops[i], 0.16f, near ? 5 : 3);
      Strut(b, leg(i, 0.3f), leg(i + 1, 0.66f), 0.11f, kWoodDark);
      Strut(b, leg(i, 0.66f), leg(i + 1, 0.3f), 0.11f, kWoodDark);
      // Boards 3 wide exceed the side of 2.8, so the far model gets a single panel. The move must
      // come before the turn, which swings the panel around the tower's axis.
      Ashlar(b, {2.8f, 1}, {near ? 0.3f : 3, 1}, kWood)
          .Move({0, kDeck, 1.4f})
          .Turn({0, 90.f * i, 0})
          .TwoSided();
    }
    b.Box({3.1f, 0.18f, 3.1f}, kWoodDark, kUp * kDeck);
    Gores(b, {{2.5f, kDeck + 2.1f}, {0, kDeck + 3.5f}}, 4, Hides(b, 4)).TwoSided();
    BlackFlag(b).Move({0, kDeck + 0.9f, 1.6f});
    if (!near) return;
    Strut(b, {0.3f, 0, -1.9f}, {0.3f, kDeck + 1, -1.5f}, 0.07f, kWood).Mirror();
    // The factor 0.065 is the lean of the ladder, 0.4 over 6.2, which keeps the rungs between its
    // rails: at y = 3.1 both are at z = -1.7.
    for (float y = 0.4f; y < kDeck; y += 0.45f)
      Strut(b, {-0.3f, y, y * 0.065f - 1.9f}, {0.3f, y, y * 0.065f - 1.9f}, 0.05f, kWoodPale);
  });
  return prop;
}

// A throne of trunks and furs on a low dais.
Prop ChiefSeat(int variant) {
  MeshBuilder b(variant);
  for (int i = 0; i < 6; ++i)
    b.Box({0.48f, 0.22f, 2.4f}, Weathered(b, kWood.Shaded(0.8f)), {i * 0.5f - 1.25f, 0.11f, 0});
  for (int i = -3; i <= 3; ++i)
    Stake(b, {i * 0.17f, 0.2f, -0.75f}, {i * 0.36f, 3 - std::abs(i) * 0.28f, -0.95f}, 0.12f);
  b.Box({1.1f, 0.5f, 0.8f}, kWoodDark, {0, 0.47f, -0.3f});
  Log(b, {0.62f, 0.98f, -0.75f}, {0.62f, 0.98f, 0.2f}, 0.1f).Mirror();
  Strut(b, {0.62f, 0.2f, 0.08f}, {0.62f, 0.95f, 0.08f}, 0.14f, kBark).Mirror();
  Skull(b).Move({0.62f, 1.05f, 0.1f}).Mirror();
  b.BevelBox({1, 0.16f, 0.86f}, 0.05f, kRed, {0, 0.76f, -0.27f});
  Pelt(b, kLinen).Scale(Vec3(0.85f)).Turn({-5, 0, 0}).Move({0, 1.4f, -0.66f});
  Pelt(b, kFur).Turn({90, 80, 0}).Move({0, 0.24f, 0.62f});
  HornedSkull(b).Scale(Vec3(1.8f)).Move({0, 2.1f, -0.7f});
  return {.model = Grounded(b, kFurnitureRange),
          .solids = {Block({3, 0.22f, 2.4f}), Block({1.45f, 1.1f, 1.1f}, {0, 0, -0.35f}),
                     Block({1.7f, 2.6f, 0.3f}, {0, 0, -0.85f})}};
}

// What has been taken on the roads, in a heap.
Prop Plunder(int variant) {
  MeshBuilder b(variant);
  Crate(b, 0.85f).Turn({0, 15, 0}).Move({-0.6f, 0, -0.35f});
  Barrel(b, kWood).Move({0.45f, 0, -0.45f});
  Sack(b, kLinen).Turn({0, 0, 12}).Move({-0.55f, 0.82f, -0.35f});
  b.Rod({1.05f, 0, 0.15f}, {0.8f, 1.5f, -0.4f}, Vec2(0.15f), 6, variant % 2 ? kTeal : kPlum);
  RoundShield(b, variant % 2 ? kRoyalist : kVillage).Turn({-25, -20, 0}).Move({-0.8f, 0.33f, 0.25f});
  b.mottle = 0.16f;
  b.Blob({0.1f, 0, 0.3f}, {0.62f, 0.36f, 0.48f}, kGold, 1, 0.15f).Glow(0.25f);
  for (const Vec3 at : Ring({0.1f, 0.03f, 0.4f}, {0.8f, 0.55f}, 7)) Disc(b, at, 0.05f, 5, kGold).Glow(0.4f);
  b.Lathe({{0.08f, 0}, {0.02f, 0.04f}, {0.02f, 0.14f}, {0.1f, 0.28f}}, 6, kSteel)
      .Turn({0, 0, 20})
      .Move({0.3f, 0.28f, 0.35f});
  return {.model = Grounded(b, kClutterRange), .solids = {Block({2.1f, 1.2f, 1.1f}, {0, 0, -0.25f})}};
}

// A warning to travellers. Variants: with a flag, and with more skulls.
Prop SkullPole(int variant) {
  MeshBuilder b(variant);
  // The group tilts the pole and all that hangs on it as one. The bones are added outside it, so
  // they stay level on the ground.
  b.Group([&] {
     Stake(b, -kUp * 0.3f, kUp * 3.1f, 0.07f);
     Strut(b, {-0.6f, 2.2f, 0.06f}, {0.6f, 2.25f, 0.06f}, 0.06f, kWoodDark);
     HornedSkull(b).Scale(Vec3(1.3f)).Move({0, 2.45f, 0.03f});
     if (variant % 2) {
       Skull(b).Turn({10, 0, 8}).Move({0.48f, 1.93f, 0.08f}).Mirror();
     } else {
       BlackFlag(b).Scale(Vec3(0.8f)).Move({0, 2.2f, 0.11f});
     }
   }).Turn({3, 0, 3});
  Bones(b, 0.5f, 3);
  return {.model = Grounded(b, kFurnitureRange), .solids = {Pillar(0.1f, 2.8f)}};
}

// A skin stretched to dry, which also hides whoever is behind it.
Prop HideFrame(int variant) {
  MeshBuilder b(variant);
  Stake(b, {0.85f, -0.1f, 0}, {0.8f, 2.3f, 0}, 0.06f).Mirror();
  for (const float y : {0.25f, 1.9f}) Strut(b, {-1, y, 0}, {1, y, 0}, 0.07f, kBark);
  // One colour is asked for, since front() needs a list that is not empty. The scale fits the skin
  // to its frame: 0.65 * 1.28 = 0.83 reaches the posts.
  Pelt(b, Hides(b, 1).front()).Scale({1.28f, 1.05f, 1}).Move(kUp * 1.1f);
  return {.model = Grounded(b, kFurnitureRange), .solids = {Block({1.8f, 1.9f, 0.2f})}};
}

}  // namespace

std::vector<PropKind> BanditCampKinds() {
  return {{"palisade", Palisade},   {"palisade_gate", PalisadeGate},
          {"hide_tent", HideTent},  {"lean_to", LeanTo},
          {"lookout", Lookout},     {"chief_seat", ChiefSeat},
          {"plunder", Plunder},     {"skull_pole", SkullPole},
          {"hide_frame", HideFrame}};
}

}  // namespace valley::art
