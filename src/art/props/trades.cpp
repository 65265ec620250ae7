/*
 * Makes the places where people work and sell, with their tools and goods. The smithy and the
 * library share one open shed, which takes a callback to draw the contents and leaves it to the
 * caller to add solids, flames and smoke for them afterwards. Positions of such contents are
 * therefore used both in the drawing and in the finished prop, and the two must stay in step.
 * Sheds and stalls are drawn by level of detail and stop early when seen from afar, while the
 * smaller props have one model with a range.
 */
#include "art/props/building.h"
#include "art/props/parts.h"
#include "art/props/village.h"

namespace valley::art {
namespace {

using namespace palette;

constexpr float kShedEaves = 3.2f;

// A roof on a back wall and two posts. `furnish` fills it.
Prop OpenShed(Vec2 size, const WallStyle& style, const Roofing& roofing,
              const std::function<void(MeshBuilder&, Detail)>& furnish) {
  constexpr float kWall = 0.3f, kRise = 1.9f, kOverhang = 0.5f;
  const Vec3 post{size.x / 2 - 0.15f, 0, size.y / 2 - 0.15f}, top = post + kUp * kShedEaves;
  // Sets the wall's outer face on the edge of the floor: a depth of 5.6 puts its middle at z =
  // -2.65, and it fills -2.8 to -2.5.
  const Vec3 back{0, 0, (kWall - size.y) / 2}, wall{size.x, kShedEaves, kWall};
  const auto build = [&](MeshBuilder& b, Detail detail) {
    Walls(b, detail, wall, style, {.front = "<...>", .back = "<x.x>"}).Move(back);
    PitchedRoof(b, detail, {size.x, kRise, size.y}, roofing, kOverhang).Move(kUp * kShedEaves);
    Strut(b, post, top, 0.26f, kWoodDark).Mirror();
    b.Group([&] {
       // A stone shed gets plank gables; other walls carry on upwards in their own style.
       const WallStyle gable = style.walling == Walling::Stone ? WallStyle{Walling::Planks, kWood} : style;
       Gable(b, detail, {size.y, kRise}, gable);
       // The same gable again, turned to face into the shed.
       Gable(b, Detail::Far, {size.y, kRise}, gable).Turn({0, 180, 0});
       b.Box({size.y, 0.24f, 0.24f}, kWoodDark);
     })
        .Turn({0, 90, 0})
        .Move({post.x, kShedEaves, 0})
        .Mirror();
    // Far off the shed stays empty: `furnish` is not called with Detail::Far.
    if (detail == Detail::Far) return;
    b.Box({size.x, 0.26f, 0.22f}, kWoodDark, {0, top.y - 0.1f, top.z});
    // Braces start 1 below the post's head. One runs towards the other post, the other towards the
    // back wall.
    for (const Vec3 way : {kRight, kForward})
      Strut(b, top - kUp, top - way - kUp * 0.1f, 0.15f, kWoodDark).Mirror();
    furnish(b, detail);
  };
  // Under the eaves where they hang lowest, over the overhang.
  const float overhangDrop = kRise / (size.y / 2) * kOverhang;
  // Mirroring applies to the mesh alone, so the second post is written out among the solids.
  return {.model = AtEachDistance(build),
          .solids = {Block(wall, back), Pillar(0.16f, kShedEaves, post),
                     Pillar(0.16f, kShedEaves, post * Vec3(-1, 1, 1))},
          .roofs = {Block({size.x + 2 * kOverhang, 0.1f, size.y + 2 * kOverhang},
                          kUp * (kShedEaves - overhangDrop - 0.1f))}};
}

Shape Hammer(MeshBuilder& b) {
  // The origin is the end of the handle, and a turned hammer pivots there.
  return b.Group([&] {
    Strut(b, Vec3(0), kUp * 0.42f, 0.035f, kWoodPale);
    b.Box({0.2f, 0.09f, 0.08f}, kIron, kUp * 0.42f);
  });
}

void Forge(MeshBuilder& b, Detail detail) {
  const WallStyle brick{Walling::Stone, Mix(kRock, kTile, 0.35f)};
  Walls(b, detail, {2, 0.9f, 1.5f}, brick);
  b.Box({2.1f, 0.12f, 1.6f}, kStoneDark, kUp * 0.9f);
  b.Blob({0, 0.95f, 0.1f}, {0.65f, 0.16f, 0.48f}, kEmber, 0, 0.2f).Glow();
  // The hood starts at 1.95, where the side cheeks end, and shifts back by 0.3 as it narrows, to
  // meet the chimney.
  b.Loft({Ring({0, 1.95f, 0}, {1.45f, 1.1f}, 4), Ring({0, 2.15f, 0}, {1.45f, 1.1f}, 4),
          Ring({0, 3.2f, -0.3f}, Vec2(0.56f), 4)},
         brick.color.Shaded(0.85f));
  b.Box({0.22f, 1, 0.9f}, brick.color, {0.88f, 1.45f, -0.3f}).Mirror();
  Panel(b, {1.6f, 1}, kCharcoal, {0, 1.45f, -0.7f});
  // A stack of 2.8 and a pot of 0.45 put the chimney's foot at 6.4 - 3.25 = 3.15. That is 0.05
  // inside the hood, so no gap shows.
  Chimney(b, detail, {0, 6.4f, -0.3f}, 2.8f);
}

// 9 by 5.6.
Prop Smithy(int) {
  // Sets the brickwork's back against the inner face of the wall: -1.75 - 0.75 = -2.5. The
  // drawing, the solid, the flame and the smoke are all placed from here.
  const Vec3 forge{-2, 0, -1.75f};
  Prop smithy = OpenShed({9, 5.6f}, {Walling::Stone, kStone}, kTiled, [&](MeshBuilder& b, Detail detail) {
    b.Group([&] { Forge(b, detail); }).Move(forge);
    if (detail != Detail::Near) return;
    b.Box({3.4f, 0.14f, 0.08f}, kWoodDark, {2, 2.15f, -2.42f});
    for (const float x : {0.6f, 1.f, 1.4f}) Sword(b).Move({x, 1.2f, -2.35f});
    for (const float x : {3.1f, 3.45f}) Hammer(b).Move({x, 1.8f, -2.33f});
    RoundShield(b, kVillage).Move({2.25f, 1.9f, -2.32f});
  });
  smithy.solids.push_back(Block({2.1f, 3, 1.6f}, forge));
  smithy.flames = {{forge + Vec3(0, 1.05f, 0.1f), 0.55f, 6}};
  // The mouth of the chimney, at the point that Forge passes to Chimney.
  smithy.smokes = {forge + Vec3(0, 6.4f, -0.3f)};
  return smithy;
}

Prop Anvil(int variant) {
  MeshBuilder b(variant);
  Log(b, Vec3(0), kUp * 0.45f, 0.33f, 7);
  b.Extrude({{-0.22f, 0.45f},
             {0.2f, 0.45f},
             {0.08f, 0.56f},
             {0.12f, 0.66f},
             {0.24f, 0.68f},
             {0.24f, 0.8f},
             {-0.36f, 0.8f},
             {-0.36f, 0.73f},
             {-0.14f, 0.66f},
             {-0.1f, 0.56f}},
            0.2f, kIron.Shaded(0.8f));
  // The second radius is 0, which draws the horn out to a point.
  b.Rod({0.24f, 0.735f, 0}, {0.52f, 0.78f, 0}, {0.075f, 0}, 5, kIron);
  // Sunk slightly into the anvil's face at 0.8, so that no gap shows under the glowing bar.
  b.Box({0.3f, 0.025f, 0.06f}, kEmber, {-0.05f, 0.81f, 0}).Glow();
  return {.model = Grounded(b, kFurnitureRange), .solids = {Block({0.7f, 0.8f, 0.5f})}};
}

Prop Workbench(int variant) {
  const Vec3 size{1.8f, kTableHeight, 0.65f};
  MeshBuilder b(variant);
  Trestle(b, size, kWood);
  // Laid flat, the hammer's head is 0.08 thick, so a lift of 0.04 rests it on the table top.
  Hammer(b).Turn({90, 50, 0}).Move({0.4f, size.y + 0.04f, -0.1f});
  Sword(b).Turn({90, 80, 0}).Move({-0.8f, size.y + 0.02f, -0.05f});
  Bucket(b).Move({-0.3f, 0, 0});
  return {.model = Grounded(b, kClutterRange), .solids = {Block(size)}};
}

// Variants: a rough block with its worked face 0.6 before the origin, and dressed blocks in a stack.
Prop MasonsStone(int variant) {
  MeshBuilder b(variant);
  b.mottle = 0.06f;
  if (variant % 2) {
    // Blocks 0.54 high have their middles at 0.27 and 0.81, so the third stands on the other two.
    for (const Vec3 at : {Vec3(-0.45f, 0.27f, 0), Vec3(0.45f, 0.27f, 0.05f), Vec3(0.05f, 0.81f, 0)})
      b.BevelBox({0.86f, 0.54f, 1.1f}, 0.04f, Weathered(b, kStone.Shaded(1.1f)), at);
  } else {
    // Corners beyond the limits are pulled onto them, which turns bulging sides into flat faces: a
    // corner at z = 0.8 ends at 0.6.
    b.Blob({0, 0.55f, 0}, {1, 0.95f, 0.85f}, kRock.Shaded(1.12f), 1, 0.16f).Warp([](Vec3 corner) {
      return glm::clamp(corner, {-0.9f, -0.1f, -0.62f}, {0.85f, 1.35f, 0.6f});
    });
    for (const Vec3 at : Ring({0, 0.03f, 0.2f}, {1.2f, 0.8f}, 7))
      Nugget(b, at, Vec3(b.random.Real(0.06f, 0.16f)), kStone);
  }
  return {.model = Grounded(b, kFurnitureRange), .isStone = true, .solids = {Block({1.75f, 1.15f, 1.2f})}};
}

// A row of spines on a shelf that runs along x.
void Books(MeshBuilder& b, float length, Vec3 shelf) {
  constexpr Color kBindings[] = {kRed, kBlue, kGreen, kOchre, kPlum, kLeather, kTeal, kParchment};
  // `width` lives in the loop head because the step to the next book needs it, so the body must
  // set it before the `continue`. Stopping 0.16 short leaves room for the widest book: with a
  // length of 1.8 the last one starts before 0.74 and ends by 0.9.
  for (float x = -length / 2, width; x < length / 2 - 0.16f; x += width + 0.012f) {
    width = b.random.Real(0.08f, 0.16f);
    const float height = b.random.Real(0.26f, 0.4f), lean = b.random.Chance(0.1f) ? 9 : 0;
    const Color binding = Mix(b.random.Pick(kBindings), kLeather, 0.25f);
    // A book left out still takes up its width, which leaves a gap in the row.
    if (b.random.Chance(0.1f)) continue;
    // The lower left corner is at the origin until the move, so a leaning book pivots on the
    // shelf.
    Panel(b, {width, height}, binding, {width / 2, height / 2, 0})
        .Turn({0, 0, lean})
        .Move(shelf + kRight * x);
  }
}

void Bookcase(MeshBuilder& b, Detail detail) {
  constexpr float kWidth = 1.9f, kShelf = 0.52f;
  Panel(b, {kWidth, 2.4f}, kWoodDark.Shaded(0.7f), {0, 1.2f, -0.05f});
  b.Box({0.08f, 2.4f, 0.45f}, kWood, {kWidth / 2, 1.2f, 0}).Mirror();
  if (detail != Detail::Near) return;
  for (int i = 0; i < 5; ++i) {
    // The boards lie at 0.28, 0.8, 1.32, 1.84 and 2.36, and books stand on the lower four. The
    // clear 0.46 between boards is enough for the tallest book at 0.4, even when it leans.
    b.Box({kWidth, 0.06f, 0.42f}, kWood, kUp * (0.28f + i * kShelf));
    if (i < 4) Books(b, kWidth - 0.1f, {0, 0.31f + i * kShelf, 0.15f});
  }
}

// 7 by 4.6, with bookcases along its back wall.
Prop Library(int) {
  constexpr float kCases = -1.72f;
  const Roofing roofing{Roofing::Kind::Tiles, Mix(kTeal, kSlate, 0.45f)};
  Prop library = OpenShed({7, 4.6f}, {}, roofing, [](MeshBuilder& b, Detail detail) {
    for (const float x : {-2.1f, 0.f, 2.1f}) b.Group([&] { Bookcase(b, detail); }).Move({x, 0, kCases});
    for (float z = -2.1f; z < 2.3f; z += 0.42f) Slab(b, {7, 0.41f}, Weathered(b, kWood), {0, 0.02f, z});
    // Floor and cloths lie 0.01 apart in height, so that no two share a plane. The upper cloth
    // leaves 0.15 of the lower one showing all round.
    Slab(b, {4.6f, 2.6f}, kOchre, {0, 0.03f, 0.6f});
    Slab(b, {4.3f, 2.3f}, kRed.Shaded(0.8f), {0, 0.04f, 0.6f});
    HangingLantern(b).Move({2, kShedEaves - 0.2f, 2.15f}).Mirror();
  });
  // One block serves all three cases, which together reach from x = -3.09 to 3.09.
  library.solids.push_back(Block({6.2f, 2.4f, 0.5f}, kForward * kCases));
  return library;
}

Prop ReadingTable(int variant) {
  // The drawing and the flame are both placed from `candle`; the flame sits 0.02 above its tip.
  const Vec3 size{3.2f, kTableHeight, 0.9f}, candle{1.48f, size.y, -0.3f};
  MeshBuilder b(variant);
  Trestle(b, size, kWood);
  b.Lathe({{0.08f, 0}, {0.03f, 0.04f}, {0.03f, 0.22f}}, 5, kLinen).Move(candle);
  return {.model = Grounded(b, kFurnitureRange),
          .solids = {Block(size)},
          .flames = {{candle + kUp * 0.24f, 0.06f, 4}}};
}

// Striped cloth that sags from z = -1.1 to 1.2 and ends in scallops.
void Awning(MeshBuilder& b, Color color) {
  constexpr int kStripes = 7;
  constexpr float kWidth = 3.3f, kStripe = kWidth / kStripes;
  // The profile from back to front, highest at z = -0.4. The scallops hang from its last point.
  const Vec3 fall[] = {{0, 2.55f, -1.15f}, {0, 3.05f, -0.4f}, {0, 2.68f, 0.4f}, {0, 2.48f, 1.25f}};
  for (int i = 0; i < kStripes; ++i) {
    const Vec3 left = kRight * (i * kStripe - kWidth / 2), right = left + kRight * kStripe, hem = fall[3];
    // The count of stripes is odd, so both outer ones take `color`.
    const Color stripe = i % 2 ? kLinen : color;
    b.Group([&] {
       for (size_t k = 1; k < std::size(fall); ++k)
         b.Face({left + fall[k], right + fall[k], right + fall[k - 1], left + fall[k - 1]}, stripe);
       // The scallop hangs 0.17 at its sides and 0.3 in the middle, so neighbours meet at the same
       // height.
       b.Face({right + hem, left + hem, left + hem - kUp * 0.17f, (left + right) / 2.f + hem - kUp * 0.3f,
               right + hem - kUp * 0.17f},
              stripe);
     })
        .TwoSided()
        .Glow(0.25f);
  }
}

void Produce(MeshBuilder& b, Vec3 at, Color color) {
  Vessel(b, {{0.2f, 0}, {0.29f, 0.16f}}, 6, kRope, color.Shaded(0.6f)).Move(at);
  for (const Vec3 fruit : Ring(at + kUp * 0.19f, Vec2(0.14f), 4))
    Nugget(b, fruit, Vec3(0.1f), Weathered(b, color));
  Nugget(b, at + kUp * 0.28f, Vec3(0.1f), color);
}

// The middle of its counter is left free. Variants: greengrocer, draper, potter.
Prop Stall(int variant) {
  constexpr Color kCloths[] = {kRed, kBlue, kOchre};
  const Vec3 counter{2.9f, kTableHeight, 0.8f}, middle{0, 0, 0.55f};
  // Picks the cloth, the wares and the way they are drawn. The variants repeat after three.
  const int trade = variant % 3;
  const auto build = [&](MeshBuilder& b, Detail detail) {
    Awning(b, kCloths[trade]);
    for (const float z : {-1.05f, 0.95f}) Strut(b, {1.5f, 0, z}, {1.5f, 2.56f, z}, 0.1f, kWoodDark).Mirror();
    b.Box({counter.x, 0.07f, counter.z}, kWoodPale, middle + kUp * (counter.y - 0.035f));
    if (detail == Detail::Far) return;
    // Stands 0.73 high, so it ends exactly where the top board of 0.07 begins.
    b.Box(counter - Vec3(0.15f, 0.07f, 0.15f), kWood, middle + kUp * 0.365f);
    b.Extrude({{-0.55f, 0.79f}, {-0.55f, 0.4f}, {0, 0.2f}, {0.55f, 0.4f}, {0.55f, 0.79f}}, 0.02f,
              kCloths[trade])
        .Move(kForward * 0.96f);
    if (detail != Detail::Near) return;
    constexpr float kPlaces[] = {-1.17f, -0.7f, 0.7f, 1.17f};
    constexpr Color kWares[3][4] = {
        {kRed, kLeaf, kGold, kEmber}, {kPlum, kTeal, kRed, kOchre}, {kTile, kTeal, kMarble, kRust}};
    for (int i = 0; i < 4; ++i) {
      const Vec3 at = middle + Vec3(kPlaces[i], counter.y, i % 2 ? 0.12f : -0.12f);
      const Color color = kWares[trade][i];
      if (trade == 0) Produce(b, at, color);
      if (trade == 1) b.Rod(at + Vec3(0, 0.14f, -0.3f), at + Vec3(0, 0.14f, 0.3f), Vec2(0.16f), 6, color);
      // The second and fourth pots have longer necks and reach 0.54 rather than 0.42.
      if (trade == 2)
        b.Lathe({{0.1f, 0}, {0.2f, 0.2f}, {0.07f, 0.36f + i % 2 * 0.12f}, {0.11f, 0.42f + i % 2 * 0.12f}}, 6,
                color)
            .Move(at);
    }
  };
  // The counter's solid is widened to 3.1 so that it reaches past the front posts at x = -1.5 and
  // 1.5, which have no pillar of their own as the rear ones do.
  return {.model = AtEachDistance(build, variant),
          .solids = {Block(counter + kRight * 0.2f, middle), Pillar(0.07f, 2.5f, {1.5f, 0, -1.05f}),
                     Pillar(0.07f, 2.5f, {-1.5f, 0, -1.05f})},
          .roofs = {Block({3.3f, 0.1f, 2.4f}, {0, 2.3f, 0.05f})}};
}

// Weapons are shown off above its top, which is 0.8 high.
Prop DisplayPedestal(int variant) {
  MeshBuilder b(variant);
  b.Lathe({{0.85f, 0}, {0.85f, 0.16f}, {0.6f, 0.24f}, {0.55f, 0.6f}, {0.8f, 0.7f}, {0.8f, 0.78f}}, 8,
          kStone.Shaded(1.1f));
  // A thin red top fills the last 0.02 up to the table height, where the solid ends too.
  b.Lathe({{0.7f, 0.78f}, {0.68f, kTableHeight}}, 8, kRed);
  return {
      .model = Grounded(b, kFurnitureRange), .isStone = true, .solids = {Block({1.4f, kTableHeight, 1.4f})}};
}

// Flasks, and herbs that dry on a rail above them.
Prop AlchemyTable(int variant) {
  const Vec3 size{1.9f, kTableHeight, 0.75f};
  MeshBuilder b(variant);
  Trestle(b, size, kWoodDark.Shaded(1.4f));
  Strut(b, {0.9f, 0, -0.35f}, {0.9f, 2.1f, -0.35f}, 0.07f, kWoodDark).Mirror();
  Strut(b, {-1.05f, 2, -0.35f}, {1.05f, 2, -0.35f}, 0.06f, kWood);
  float x = -0.7f;
  // Five flasks stand from x = -0.7 to 0.7. Two of the greatest girth take up 0.26 of the 0.35
  // between their middles, so they do not touch.
  for (const Color brew : {kRed, kSpirit, kGraveLight, kPlum, kGold}) {
    const float girth = b.random.Real(0.07f, 0.13f), z = b.random.Real(-0.2f, 0.2f);
    b.Lathe({{girth * 0.6f, 0}, {girth, 0.1f}, {0.025f, 0.2f}, {0.03f, 0.32f}}, 5, brew)
        .Move({x, size.y, z})
        .Glow(0.4f);
    // The herbs hang behind their flask, from the rail at 2 down to 1.45, and take a fifth of
    // their colour from the brew.
    b.Lathe({{0, 1.45f}, {0.11f, 1.58f}, {0.01f, 2}}, 4, Mix(kMoss, brew, 0.2f)).Move({x, 0, -0.35f});
    x += 0.35f;
  }
  return {.model = Grounded(b, kClutterRange), .solids = {Block(size)}};
}

}  // namespace

std::vector<PropKind> TradeKinds() {
  return {{"smithy", Smithy},
          {"anvil", Anvil},
          {"workbench", Workbench},
          {"masons_stone", MasonsStone},
          {"library", Library},
          {"reading_table", ReadingTable},
          {"stall", Stall},
          {"display_pedestal", DisplayPedestal},
          {"alchemy_table", AlchemyTable}};
}

}  // namespace valley::art
