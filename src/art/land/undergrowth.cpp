/*
 * Builds the small things that cover the land, from bushes and rocks to grass and flowers, each
 * with a builder that is given the variant. Plants made of blades and petals pass through
 * `LitLikeGround` at the end, once their shapes and colours are done. Bushes and grass have a
 * second, coarser mesh for further off; the rest have one. Rocks, crags, stumps and logs also hand
 * over a hull, which for a log is plainer than the mesh on show.
 */
#include "art/land/undergrowth.h"

#include "art/kit/noise.h"
#include "art/kit/palette.h"
#include "art/land/foliage.h"

namespace valley::art {
namespace {

using namespace palette;

// The first and last are distances at which things vanish, while `kNear` is where a bush changes
// its mesh. Stumps and logs vanish at multiples of `kNear`, 64 and 72, so changing it moves them
// too.
constexpr float kCoverSeenUpTo = 40;
constexpr float kNear = 40;
constexpr float kShrubsSeenUpTo = 120;

// Blades and petals are lit like the ground they stand on; lit by their own faces, they would sparkle.
MeshRef LitLikeGround(const MeshBuilder& b, std::string name) {
  // A finished mesh is shared and constant, so the normals are set in a copy of it.
  Mesh mesh = *b.Finish(std::move(name));
  for (Vertex& vertex : mesh.vertices) vertex.normal = kUp;
  return std::make_shared<const Mesh>(std::move(mesh));
}

Vec3 Around(Random& random, float nearest, float furthest) {
  // The turn is drawn in a statement of its own, since the operands of a product have no fixed
  // order and two draws inside one could swap.
  const Quat turn = Yaw(random.Real(0, 360));
  return turn * kForward * random.Real(nearest, furthest);
}

// One-sided: of blades that face every way, enough are seen from anywhere.
Shape AddBlade(MeshBuilder& b, Vec3 foot, Vec3 tip, float width, float yaw, Color color) {
  const Vec3 across = Yaw(yaw) * kRight * (width / 2);
  return b.Triangle(foot - across, foot + across, tip, color);
}

Shape AddTuft(MeshBuilder& b, int blades, float bladeWidth) {
  return b.Group([&] {
    for (int i = 0; i < blades; ++i) {
      const Vec3 foot = Around(b.random, 0.02f, 0.13f) - kUp * 0.04f;
      // The foot is just below the ground, and scaling it pushes the tip outwards, so the blades
      // lean away from the middle, by up to 0.13 * 2.6 = 0.34.
      const Vec3 tip = foot * 2.6f + kUp * b.random.Real(0.32f, 0.56f);
      AddBlade(b, foot, tip, bladeWidth, 137.5f * i, kWhite).ShadeFoot(tip.y, 0.62f);
    }
  });
}

Specimen MakeAnyBush(int variant, Color leaf, int blossoms, Color blossom) {
  const Vec3 middle{0, 0.45f, 0}, radii{0.95f, 0.8f, 0.95f};
  MeshBuilder near(variant), far(variant);
  near.Blob(middle, radii, leaf, 0, 0.14f);
  for (int i = 0; i < 2; ++i) {
    const Vec3 center = Yaw(140.f * i + 50.f * variant) * Vec3(0, 0.25f, 0.75f);
    near.Blob(center, radii * near.random.Real(0.55f, 0.75f), leaf.Shaded(1.05f), 0, 0.14f);
  }
  // This has to come before the blossoms, which would otherwise be shaded along with the leaves.
  Sunlit(near.All(), 0, 1.2f);
  for (int i = 0; i < blossoms; ++i) {
    // Each blossom is made flat above the origin, tipped 15 to 85 degrees from upright around a
    // unit sphere, and then stretched and moved as that sphere would be to become the bush's main
    // body. 137.5 is the golden angle, which keeps successive blossoms from lining up.
    const Quat facing = FromEuler({near.random.Real(15, 85), 137.5f * i, 0});
    near.Face(Ring({0, 0.93f, 0}, Vec2(0.085f), 4), blossom)
        .Place({.rotation = facing})
        .Scale(radii)
        .Move(middle);
  }
  const std::vector<Vec3> shoulder = Ring({0, 0.85f, 0}, Vec2(0.8f), 4);
  Sleeve(far, {Ring({0, -0.1f, 0}, Vec2(1.25f), 4), shoulder}, leaf);
  Spire(far, shoulder, {0, 1.25f, 0}, leaf);
  Sunlit(far.All(), 0, 1.2f);
  return {{{near.Finish("bush"), kNear}, {far.Finish("bush"), kShrubsSeenUpTo}}};
}

// A block of stone with leaning sides and a slanting top, sunk into the ground.
Shape AddBoulder(MeshBuilder& b, Vec3 radii, int sides, Color stone) {
  const int seed = b.random.Int(0, 1000);
  const std::vector<Vec3> top = Ring({0.1f, 0.86f, 0}, Vec2(0.58f), sides);
  return b
      .Group([&] {
        Sleeve(b, {Ring({0, -0.45f, 0}, Vec2(0.9f), sides), Ring({0, 0.36f, 0}, Vec2(1), sides), top}, stone);
        Spire(b, top, {0.15f, 1, 0.1f}, stone);
      })
      .Warp([=](Vec3 p) {
        // The dent depends on the point alone, so corners shared by the sides and the top move
        // together and no crack opens. The product of x and y slants the top: at height 0.86, a
        // corner at x = 0.5 rises by 0.07 and one at -0.5 sinks as much. Scaling comes last, so
        // the numbers before it are for a boulder of unit size.
        const Vec3 dent{Speckle(p, seed), Speckle(p, seed + 1), Speckle(p, seed + 2)};
        return (p + dent * 0.14f + Vec3(0, 0.16f * p.x * p.y, 0)) * radii;
      })
      .ShadeFoot(radii.y * 0.6f, 0.76f);
}

// A clump of stalks, each carrying what `addHead` builds around the origin.
Specimen MakeFlowers(int variant, int count, float height, const std::function<void(MeshBuilder&)>& addHead) {
  MeshBuilder b(variant);
  for (int i = 0; i < count; ++i) {
    const Vec3 foot = Around(b.random, 0.1f, 0.7f);
    const Vec3 head = foot * 1.1f + kUp * height * b.random.Real(0.7f, 1.15f);
    AddBlade(b, foot, head, 0.035f, 70.f * i, kGrassDeep).TwoSided();
    const Quat nod = FromEuler({b.random.Real(5, 25), 137.5f * i, 0});
    b.Group([&] { addHead(b); }).Place({head, nod});
  }
  return {{LitLikeGround(b, "flowers"), kCoverSeenUpTo}};
}

void AddCup(MeshBuilder& b, float radius, Color petals) {
  const std::vector<Vec3> rim = Ring({0, radius * 0.7f, 0}, Vec2(radius), 4);
  Spire(b, {rim.rbegin(), rim.rend()}, {0, -radius * 0.4f, 0}, petals.Shaded(0.85f));
  b.Face(rim, petals);
}

}  // namespace

Specimen MakeBush(int variant) {
  return MakeAnyBush(variant, Mix(kLeaf, kNeedle, 0.15f * variant), 0, kWhite);
}

Specimen MakeFloweringBush(int variant) {
  return MakeAnyBush(variant, kGrassDeep, 14, variant % 2 ? kSnow : Mix(kRed, kSnow, 0.55f));
}

Specimen MakeFern(int variant) {
  constexpr int kFronds = 7;
  MeshBuilder b(variant);
  for (int i = 0; i < kFronds; ++i) {
    const Vec3 left{-0.13f, 0.42f, 0.4f}, right{0.13f, 0.42f, 0.4f};
    const Color green = Mix(kLeaf, kGrassDeep, b.random.Real());
    const Transform place{.rotation = FromEuler({b.random.Real(-18, 12), 360.f / kFronds * i, 0}),
                          .scale = Vec3(b.random.Real(0.75f, 1.1f))};
    b.Group([&] {
       b.Triangle(Vec3(0), left, right, green).TwoSided();
       b.Triangle(left, {0, 0.4f, 0.95f}, right, green.Shaded(1.1f));
     }).Place(place);
  }
  b.All().ShadeFoot(0.4f);
  return {{LitLikeGround(b, "fern"), kCoverSeenUpTo}};
}

Specimen MakeRock(int variant) {
  const Vec3 radii{1.05f, 0.75f + 0.12f * variant, 0.8f};
  MeshBuilder b(variant + 11);
  b.mottle = 0.05f;
  AddBoulder(b, radii, 6, Mix(kCliff, kStone, 0.4f + 0.2f * variant)).Paint([&](Vec3 corner, Color color) {
    return variant % 2 ? color : Mix(color, kMoss, corner.y / radii.y * 1.5f - 0.85f);
  });
  const MeshRef mesh = b.Finish("rock");
  return {.model = {mesh, kShrubsSeenUpTo * 1.3f}, .hull = mesh};
}

Specimen MakeCrag(int variant) {
  MeshBuilder b(variant + 23);
  b.mottle = 0.05f;
  AddBoulder(b, {2.7f, 3.6f + 0.6f * variant, 2.1f}, 5, Mix(kCliff, kMarble, 0.06f + 0.05f * variant));
  const MeshRef mesh = b.Finish("crag");
  return {.model = mesh, .hull = mesh};
}

Specimen MakePebbles(int variant) {
  MeshBuilder b(variant);
  for (int i = 0; i < 3; ++i) {
    const float size = b.random.Real(0.05f, 0.13f);
    const Vec3 at = Around(b.random, 0.1f, 0.6f);
    Spire(b, Ring(Vec3(0), {size * 1.3f, size}, 5), {size * 0.3f, size * 0.65f, 0},
          Mix(kStone, kRope, 0.3f * i))
        .Place({at, Yaw(70.f * i)});
  }
  b.All().Glow(0.3f);
  return {{b.Finish("pebbles"), kCoverSeenUpTo * 0.6f}};
}

Specimen MakeStump(int variant) {
  const float height = 0.5f + 0.08f * variant;
  MeshBuilder b(variant);
  const std::vector<Vec3> cut = Ring({0, height, 0}, Vec2(0.38f), 7);
  Sleeve(b, {Ring({0, -0.2f, 0}, Vec2(0.68f), 7), Ring({0, 0.22f, 0}, Vec2(0.43f), 7), cut}, kTrunk)
      .ShadeFoot(0.4f);
  b.Face(cut, kWoodPale);
  // The warp follows the closing of the cut, so that wall and face tilt as one. A corner at x =
  // 0.38 on a stump 0.5 high rises by about 0.05, while nothing moves at ground level.
  b.All().Warp([](Vec3 p) { return p + kUp * (0.25f * p.x * p.y); });
  const MeshRef mesh = b.Finish("stump");
  return {.model = {mesh, kNear * 1.6f}, .hull = mesh};
}

Specimen MakeLog(int variant) {
  const float half = 1.6f + 0.25f * variant, lift = 0.24f;
  MeshBuilder b(variant);
  b.Rod({0, lift, -half}, {0, lift, half}, {0.38f, 0.3f}, 7, kTrunk).Paint([=](Vec3 corner, Color color) {
    return Mix(color, kMoss, (corner.y - 0.4f) * 4);
  });
  // The hull is taken before the pale core and the side branch are added, so it is the trunk
  // alone. The builder keeps its shapes and goes on collecting.
  const MeshRef hull = b.Finish();
  // This rod is thinner than the trunk but 0.02 longer at each end, so just its ends show, as cut
  // wood.
  b.Rod({0, lift, -half - 0.02f}, {0, lift, half + 0.02f}, {0.3f, 0.23f}, 7, kWoodPale);
  b.Rod({0.1f, 0.4f, 0.4f}, {0.45f, 0.95f, 0.7f}, {0.1f, 0.05f}, 4, kTrunk);
  return {.model = {b.Finish("log"), kNear * 1.8f}, .hull = hull};
}

Specimen MakeTuft(int variant) {
  MeshBuilder b(variant);
  AddTuft(b, 11, 0.09f);
  return {{LitLikeGround(b, "tuft"), kCoverSeenUpTo}};
}

Specimen MakeGrass(int variant) {
  constexpr int kTufts = 5;
  MeshBuilder near(variant), far(variant);
  for (int i = 0; i < kTufts; ++i) {
    const Vec3 at = Yaw(137.5f * i) * kForward * near.random.Real(0.2f, 0.3f) * (i + 0.5f);
    const Vec3 size(near.random.Real(0.6f, 1.1f));
    AddTuft(near, 8, 0.1f).Scale(size).Move(at);
    // The far tuft takes the place and size drawn for the near one, so the patch keeps its layout
    // when the mesh changes. It has fewer but wider blades, 2 of 0.26 for 8 of 0.1.
    AddTuft(far, 2, 0.26f).Scale(size).Turn({0, 70.f * i, 0}).Move(at);
  }
  return {
      {{LitLikeGround(near, "grass"), kCoverSeenUpTo / 2}, {LitLikeGround(far, "grass"), kCoverSeenUpTo}}};
}

Specimen MakeDaisies(int variant) {
  return MakeFlowers(variant, 4, 0.28f, [](MeshBuilder& b) {
    b.Face(Ring(Vec3(0), Vec2(0.07f), 6), kSnow);
    // The heart is raised by 0.01, as two faces in one plane would flicker.
    b.Face(Ring({0, 0.01f, 0}, Vec2(0.03f), 3), kGold);
  });
}

Specimen MakePoppies(int variant) {
  return MakeFlowers(variant, 3, 0.42f, [](MeshBuilder& b) { AddCup(b, 0.065f, Mix(kRed, kEmber, 0.4f)); });
}

Specimen MakeButtercups(int variant) {
  return MakeFlowers(variant, 4, 0.26f, [](MeshBuilder& b) { AddCup(b, 0.045f, kFlame); });
}

Specimen MakeLupins(int variant) {
  return MakeFlowers(variant, 4, 0.4f, [](MeshBuilder& b) {
    Spire(b, Ring({0, -0.08f, 0}, Vec2(0.05f), 4), {0, 0.28f, 0}, Mix(Mix(kPlum, kBlue, 0.4f), kSnow, 0.3f));
  });
}

}  // namespace valley::art
