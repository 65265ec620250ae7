/*
 * Makes old stonework: a ruined temple, and single pieces such as columns, a statue and an altar.
 * The temple first lists its columns and blocks as plain data, then uses the same lists for the
 * drawing and for the solids, so that the two agree. Its lintels and pediment are placed by fixed
 * numbers over columns that still stand, so a change to the columns must be carried over to them.
 * The smaller props mostly draw into one builder and describe their solids with simple blocks and
 * pillars.
 */
#include "art/props/outpost_parts.h"
#include "art/props/outposts.h"

namespace valley::art {
namespace {

using namespace palette;

constexpr float kSheen =
    0.3f;  // the temple faces away from the sun, and must still stand out against the crags
constexpr float kColumnRadius = 0.48f;
constexpr float kColonnadeHeight = 5.2f;
constexpr float kPorticoHeight = 6.6f;
constexpr float kStep = 0.26f;
constexpr int kSteps = 3;
constexpr float kPodium = kSteps * kStep;
constexpr float kPorticoZ = -8.2f;
constexpr float kBackWallZ = -14.6f;

struct ColumnPlan {
  Vec3 foot;
  float height;
  // Chooses between a capital and a broken end; Column does not work it out from the height.
  bool whole;
};

// A fluted shaft with its capital, or broken off.
Shape Column(MeshBuilder& b, const ColumnPlan& plan, bool near) {
  const float r = kColumnRadius;
  const float top = plan.height;
  const Color marble = Weathered(b, kOldMarble, 0.04f);
  return b
      .Group([&] {
        // The shaft stops 0.3 below `top`. The capital fills that space, or, seen from near, the
        // broken end.
        Gores(b, {{r, 0}, {r, top * 0.35f}, {r * 0.85f, top - 0.3f}}, near ? 12 : 4,
              {marble, marble.Shaded(0.88f)});
        if (plan.whole) b.Box({1.25f, 0.3f, 1.25f}, marble, kUp * (top - 0.15f));
        if (!near) return;
        b.Box({1.3f, 0.4f, 1.3f}, marble.Shaded(0.92f), kUp * 0.05f);
        Gores(b, {{r * 1.28f, 0.25f}, {r, 0.5f}}, 12, {marble});
        if (plan.whole) {
          Gores(b, {{r * 0.85f, top - 0.65f}, {r * 1.25f, top - 0.3f}}, 12, {marble});
        } else {
          // Only the upper ring lies above top - 0.1, so the lower one stays seated in the shaft
          // while the break slants: at x = 0.38 it rises by 0.21, and at x = -0.38 it sinks as
          // much. The heights compared are the column's own, so the warp has to come before the
          // move to its foot.
          b.Lathe({{r * 0.86f, top - 0.32f}, {r * 0.8f, top}}, 6, marble).Warp([&](Vec3 p) {
            return p.y > top - 0.1f ? p + kUp * (p.x * 0.55f + p.z * p.z) : p;
          });
        }
      })
      .Move(plan.foot);
}

std::vector<ColumnPlan> TempleColumns() {
  std::vector<ColumnPlan> columns;
  // The gap in the middle is 4.4 wide against 2.6 between the others, which leaves a way in.
  for (const float x : {-7.4f, -4.8f, -2.2f, 2.2f, 4.8f})
    columns.push_back({{x, kPodium, kPorticoZ}, kPorticoHeight, true});
  columns.push_back({{7.4f, kPodium, kPorticoZ}, 3.4f, false});
  // What is left of the two rows along the court, from the steps to the way in.
  constexpr float kWhole = kColonnadeHeight;
  constexpr float kRows[2][5] = {{kWhole, kWhole, kWhole, 1.7f, kWhole}, {2.3f, 1.1f, 3.6f, kWhole, kWhole}};
  for (int side = 0; side < 2; ++side) {
    // The rows stand at z = -2.6, 0.8, 4.2, 7.6 and 11. Comparing floats for equality works here
    // because a whole column holds the very constant kWhole.
    for (int i = 0; i < 5; ++i)
      columns.push_back({{side ? 8 : -8, 0, i * 3.4f - 2.6f}, kRows[side][i], kRows[side][i] == kWhole});
  }
  return columns;
}

// A lintel with its frieze and cornice, along the x axis.
Shape Entablature(MeshBuilder& b, float length, bool near) {
  // Stands on y = 0 and is 1.05 high, the amount that Temple adds to set the pediment on top.
  return b.Group([&] {
    b.Box({length, 0.85f, 1}, kOldMarble, kUp * 0.425f);
    b.Box({length + 0.3f, 0.2f, 1.4f}, kMarble, kUp * 0.95f);
    if (!near) return;
    b.Box({length + 0.04f, 0.36f, 1.04f}, Mix(kTeal, kStone, 0.45f), kUp * 0.6f);
    // The blocks start 0.5 in from one end and stay more than 0.2 from the other, so one 0.3 wide
    // does not hang over. A length of 8 takes nine, from -3.5 to 3.7.
    for (float x = 0.5f - length / 2; x < length / 2 - 0.2f; x += 0.9f)
      b.Box({0.3f, 0.42f, 1.12f}, kMarble, {x, 0.62f, 0});
  });
}

// The gable with its golden sun. One end has come down with the column that bore it.
Shape BrokenPediment(MeshBuilder& b) {
  return b.Group([&] {
    b.Extrude(
        {{-8, 0}, {4.6f, 0}, {3.9f, 0.6f}, {3, 0.7f}, {2.6f, 1.5f}, {1.6f, 1.7f}, {1.2f, 2.4f}, {0, 2.8f}},
        0.7f, kOldMarble.Shaded(0.88f));
    // Twice as deep as the gable, so that the cornice stands out from it.
    b.Extrude({{-8.4f, 0}, {-7.6f, 0}, {0, 2.65f}, {1.1f, 2.25f}, {1.5f, 2.5f}, {0, 3.05f}, {-8.4f, 0.12f}},
              1.4f, kMarble);
    std::vector<Vec2> sun;
    // Two radii take turns every 15 degrees, which gives twelve rays.
    for (int i = 0; i < 24; ++i)
      sun.emplace_back(FromEuler({0, 0, 15.f * i}) * kUp * (i % 2 ? 0.58f : 0.98f));
    b.Extrude(sun, 0.9f, kGold).Move(kUp * 1.25f);
  });
}

// The boxes of the steps and of the walls behind the portico, which are both drawn and solid.
std::vector<Prop::Solid> SanctuaryBlocks() {
  std::vector<Prop::Solid> blocks;
  // Each step is 1.2 smaller than the one below in both directions, which leaves a tread of 0.6 on
  // all four sides.
  for (int i = 0; i < kSteps; ++i)
    blocks.push_back(Block({19.4f - 1.2f * i, kStep, 11 - 1.2f * i}, {0, kStep * i, -11}));
  constexpr float kBackWall[] = {4.8f, 6.6f, 7.2f, 7.2f, 6, 3.6f, 1.8f};
  for (int i = 0; i < 7; ++i)
    blocks.push_back(Block({2.2f, kBackWall[i], 0.9f}, {(i - 3) * 2.2f, kPodium, kBackWallZ}));
  // The side walls start at the front face of the back wall, z = -14.6 + 0.45 = -14.15, and their
  // outer faces are flush with its ends at x = -7.7 and 7.7.
  blocks.push_back(Block({0.9f, 3.6f, 2.2f}, {-7.25f, kPodium, kBackWallZ + 1.55f}));
  blocks.push_back(Block({0.9f, 1.8f, 1.1f}, {-7.25f, kPodium, kBackWallZ + 3.2f}));
  blocks.push_back(Block({0.9f, 1.2f, 2.2f}, {7.25f, kPodium, kBackWallZ + 1.55f}));
  return blocks;
}

// Flags that the grass has taken back towards the edges.
void Court(MeshBuilder& b) {
  constexpr float kFlag = 1.4f;
  for (int row = -4; row < 11; ++row) {
    for (int i = -5; i <= 5; ++i) {
      // The chance that a flag is missing grows outwards and away from the sanctuary. It is 0.55
      // for i = 5 in row 10, while along the middle it stays below 0 up to row 4.
      const float lost = std::abs(i) * 0.07f + row * 0.035f - 0.15f;
      if (b.random.Chance(lost)) continue;
      const Color color = std::abs(i) <= 1 ? kPlaster : kOldMarble;
      const float askew = b.random.Real(-2, 2);
      Paving(b, Vec2(kFlag - 0.08f), kFlag, color).Turn({0, askew, 0}).Move({i * kFlag, 0.05f, row * kFlag});
    }
  }
}

// A court between colonnades around the origin, and behind it the sanctuary on its steps.
Prop Temple(int variant) {
  const auto columns = TempleColumns();
  const auto blocks = SanctuaryBlocks();
  const auto draw = [&](MeshBuilder& b, bool near) {
    for (const ColumnPlan& column : columns) Column(b, column, near);
    // A solid keeps its middle, but masonry is built up from its foot, hence the move down by half
    // the height. The far stone size of 20 exceeds even the widest block, which is 19.4.
    for (const Prop::Solid& block : blocks)
      Masonry(b, block.size, near ? Vec2(1.2f, 0.6f) : Vec2(20), kOldMarble.Shaded(0.92f))
          .Move(block.center - kUp * block.size.y * 0.5f);
    // The lintels lie over whole columns only. This one runs from x = -8 to 5.4 and stops before
    // the stump at 7.4. The next two cover z = -3.2 to 4.8 at x = -8, and z = 7 to 11.6 at x = 8.
    Entablature(b, 13.4f, near).Move({-1.3f, kPodium + kPorticoHeight, kPorticoZ});
    Entablature(b, 8, near).Turn({0, 90, 0}).Move({-8, kColonnadeHeight, 0.8f});
    Entablature(b, 4.6f, near).Turn({0, 90, 0}).Move({8, kColonnadeHeight, 9.3f});
    if (near) {
      for (const Vec3 at :
           {Vec3(6.5f, kPodium, -10.5f), Vec3(8, 0, -1), Vec3(-7.5f, 0, 7.5f), Vec3(6, 0, -4)})
        Rubble(b, 1.8f, 7, kOldMarble).Move(at);
      // Takes in what has been drawn so far, so the order matters: the flags and the pediment come
      // later and get no moss, while the glow at the end reaches them too.
      Mossy(b.All());
      Court(b);
    }
    BrokenPediment(b).Move({0, kPodium + kPorticoHeight + 1.05f, kPorticoZ});
    b.All().Glow(kSheen);
  };
  Prop prop{.model = NearAndFar(variant, kSkylineRange, draw), .isStone = true, .solids = blocks};
  for (const ColumnPlan& column : columns)
    prop.solids.push_back(Pillar(kColumnRadius + 0.08f, column.height, column.foot));
  return prop;
}

// Variants: whole, broken high and broken low.
Prop LoneColumn(int variant) {
  constexpr float kHeights[] = {kColonnadeHeight, 3.1f, 1.5f};
  const ColumnPlan plan{Vec3(0), kHeights[variant % 3], variant % 3 == 0};
  return {.model = NearAndFar(variant, kStructureRange,
                              [&](MeshBuilder& b, bool near) { Mossy(Column(b, plan, near)); }),
          .isStone = true,
          .solids = {Pillar(kColumnRadius + 0.08f, plan.height)}};
}

// Drums that lie as they fell, along the x axis.
Prop FallenColumn(int variant) {
  MeshBuilder b(variant);
  for (const float x : {-1.35f, 0.f, 1.35f}) {
    // A drum is built around its own middle, so the turn lays it down in place. With a radius of
    // 0.48 and its axis at 0.38 it sinks 0.1 into the ground. Three drums of 1.2 at a spacing of
    // 1.35 make 3.9, the length of the solid.
    const float askew = b.random.Real(-14, 14);
    b.Lathe({{kColumnRadius, -0.6f}, {kColumnRadius, 0.6f}}, 10, Weathered(b, kOldMarble, 0.05f))
        .Turn({0, askew, 90})
        .Move({x, 0.38f, 0});
  }
  Rubble(b, 1.6f, 5, kOldMarble);
  Mossy(b.All());
  return {.model = Grounded(b, kFurnitureRange), .isStone = true, .solids = {Block({3.9f, 0.85f, 1})}};
}

// A hooded guardian who leans on a sword. Variants: winged, and plain.
Prop Guardian(int variant) {
  MeshBuilder b(variant);
  b.BevelBox({1.5f, 0.7f, 1.3f}, 0.08f, kStone, kUp * 0.3f);
  b.Lathe({{0.55f, 0.65f}, {0.42f, 1.3f}, {0.3f, 1.95f}, {0.46f, 2.45f}, {0.14f, 2.68f}}, 9, kMarble)
      .Scale({1, 1, 0.72f});
  b.Lathe({{0.2f, 2.55f}, {0.25f, 2.8f}, {0.19f, 3.02f}, {0, 3.16f}}, 6, kMarble);
  b.Face({{-0.1f, 2.68f, 0.225f},
          {0.1f, 2.68f, 0.225f},
          {0.11f, 2.86f, 0.225f},
          {0, 2.98f, 0.2f},
          {-0.11f, 2.86f, 0.225f}},
         kStoneDark);
  // Upper arm and forearm overlap at the elbow, and the mirrored forearms come together just
  // behind the sword.
  b.Rod({0.4f, 2.42f, 0}, {0.48f, 1.95f, 0.15f}, {0.13f, 0.14f}, 5, kMarble).Mirror();
  b.Rod({0.48f, 1.97f, 0.12f}, {0.06f, 2.02f, 0.46f}, {0.15f, 0.08f}, 5, kMarble).Mirror();
  Sword(b).Scale({2, 1.4f, 2}).Move({0, 0.65f, 0.5f});
  if (variant % 2 == 0) {
    // One wing is drawn towards +x, swung back and set at the shoulder. Mirroring comes last, so
    // that the turn and the offset are mirrored with it.
    b.Extrude({{0, 0},
               {0.3f, 0.75f},
               {0.75f, 1.15f},
               {1.15f, 1.2f},
               {1, 0.7f},
               {1.15f, 0.5f},
               {0.9f, 0.15f},
               {1, -0.15f},
               {0.7f, -0.35f},
               {0.7f, -0.8f},
               {0.25f, -0.6f}},
              0.1f, kOldMarble)
        .Turn({0, 15, 0})
        .Move({0.15f, 2.2f, -0.25f})
        .Mirror();
  }
  Mossy(b.All());
  if (variant % 2 == 0) b.All().Glow(kSheen);
  return {.model = Grounded(b, kStructureRange),
          .isStone = true,
          .solids = {Block({1.5f, 0.65f, 1.3f}), Pillar(0.5f, 3.1f)}};
}

Prop Brazier(int variant) {
  MeshBuilder b(variant);
  b.Lathe({{0.4f, 0}, {0.34f, 0.15f}, {0.17f, 0.3f}, {0.15f, 0.8f}, {0.25f, 0.9f}}, 6, kStoneDark);
  b.Lathe({{0.2f, 0.9f}, {0.48f, 1.08f}, {0.54f, 1.25f}}, 8, kBronze);
  // The embers rise from the bowl's rim at 1.25 to 1.38, so the flame at 1.3 starts within the
  // heap.
  b.Lathe({{0.44f, 1.25f}, {0, 1.38f}}, 8, kEmber).Glow();
  return {.model = Grounded(b, kFurnitureRange),
          .isStone = true,
          .solids = {Pillar(0.42f, 1.3f)},
          .flames = {{kUp * 1.3f, 0.6f, 6}}};
}

// A low slab, on which a sword can lie.
Prop Altar(int variant) {
  const Vec3 size{2.2f, 0.52f, 2};
  MeshBuilder b(variant);
  b.Lathe({{2.1f, 0}, {2.05f, 0.1f}}, 12, Mix(kTeal, kStone, 0.55f));
  b.Box({size.x - 0.3f, 0.4f, size.z - 0.3f}, kStone, kUp * 0.2f);
  // Centred half its thickness below size.y, so that its top is level with that of the solid.
  b.BevelBox({size.x, 0.18f, size.z}, 0.05f, kMarble, kUp * (size.y - 0.09f));
  // The discs lie a hair above the slab and each other, since surfaces in one plane would flicker.
  // The smaller one leaves a gold rim 0.08 wide.
  Disc(b, kUp * (size.y + 0.005f), 0.8f, 12, kGold);
  Disc(b, kUp * (size.y + 0.012f), 0.72f, 12, kOldMarble);
  for (const Vec3 at : Ring(kUp * 0.1f, Vec2(1.8f), 8)) Taper(b, at, b.random.Real(0.12f, 0.3f));
  return {.model = {b.Finish(), kFurnitureRange}, .isStone = true, .solids = {Block(size)}};
}

// A dark stone whose letters shine, with splinters of it hanging in the air.
Prop RuneStone(int variant) {
  MeshBuilder b(variant);
  b.Lathe({{0.55f, 0}, {0.62f, 0.3f}, {0.62f, 1.75f}, {0, 2.4f}}, 4, kSlate.Shaded(0.7f));
  // The stone's flat sides are at most 0.62 * cos 45 = 0.44 from the axis, so letters at 0.45
  // stand just in front. Turning after the move swings each set round the axis.
  for (const float yaw : {0, 90, 180, 270})
    Runes(b, 4, 0.27f, kSpirit).Move({0, 0.35f, 0.45f}).Turn({0, yaw, 0});
  for (const Vec3 at : Ring(Vec3(0), Vec2(0.85f), 5))
    Nugget(b, at + kUp * b.random.Real(1.3f, 2.4f), {0.06f, 0.16f, 0.06f}, kSpirit).Glow();
  return {.model = {b.Finish(), kStructureRange},
          .solids = {Block({0.9f, 2.2f, 0.9f})},
          .gleams = {{kUp * 1.6f, kSpirit, 6}}};
}

}  // namespace

std::vector<PropKind> TempleKinds() {
  return {{"temple", Temple},       {"column", LoneColumn}, {"fallen_column", FallenColumn},
          {"guardian", Guardian},   {"brazier", Brazier},   {"altar", Altar},
          {"rune_stone", RuneStone}};
}

}  // namespace valley::art
