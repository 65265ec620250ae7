/*
 * Builds the meshes of the trees, with a variant number to make each one differ from its siblings.
 * Broadleaved trees start from one set of random ellipsoids, which `NearBroadleaf` draws one by
 * one and `AddWrappedCrown` covers with a coarse skin for the two simpler meshes. `MakePine`
 * stacks skirts of boughs with `AddBoughs` instead and ends with a mere spike. The meshes are
 * listed from the nearest to the furthest, and the last one carries no distance limit.
 */
#include "art/land/trees.h"

#include <algorithm>
#include <cmath>

#include "art/kit/palette.h"
#include "art/land/foliage.h"

namespace valley::art {
namespace {

using namespace palette;

// Distances at which one mesh gives way to the next. Broadleaved trees have three meshes and use
// the first two; only the pine, with four, needs `kFar`.
constexpr float kNear = 55;
constexpr float kMiddle = 135;
constexpr float kFar = 330;
constexpr float kLeafMottle = 0.07f;  // enough to show facets on the side away from the sun
constexpr float kRootDepth = 0.7f;    // so that no foot shows on a slope

struct Broadleaf {
  float trunkRadius;
  float crownHeight;  // of its middle
  Vec2 crownRadii;    // across and up
  Color leaf;
  Color bark = kTrunk;
  bool banded = false;  // with a birch's black marks
};

// One of the masses of leaves that make up a crown.
struct Lump {
  Vec3 center;
  Vec3 radii;
};

std::vector<Lump> GrowCrown(const Broadleaf& tree, Random& random) {
  constexpr int kSideLumps = 4;
  const Vec3 middle{0, tree.crownHeight, 0};
  const Vec3 reach{tree.crownRadii.x, tree.crownRadii.y, tree.crownRadii.x};
  std::vector<Lump> lumps{{middle + reach * Vec3(0, 0.3f, 0), reach * 0.74f}};
  for (int i = 0; i < kSideLumps; ++i) {
    const Quat turn = Yaw(360.f / kSideLumps * i + random.Real(-22, 22));
    const Vec3 out{0, random.Real(-0.5f, -0.2f) + 0.3f * (i % 2), random.Real(0.48f, 0.64f)};
    lumps.push_back({middle + reach * (turn * out), reach * random.Real(0.46f, 0.6f)});
  }
  return lumps;
}

// Where a line from `middle` towards `direction` leaves the leaves for the last time.
Vec3 CrownSurface(const std::vector<Lump>& lumps, Vec3 middle, Vec3 direction) {
  // Dividing by the radii turns each lump into a unit sphere without changing the distance along
  // the line, so the larger root of the quadratic is where the line comes out. That distance
  // counts in lengths of `direction`, which need not be a unit vector. Lumps that are missed or
  // lie behind add nothing; with no hit at all, `middle` itself comes back.
  float furthest = 0;
  for (const Lump& lump : lumps) {
    const Vec3 from = (middle - lump.center) / lump.radii, along = direction / lump.radii;
    const float a = glm::dot(along, along), half = glm::dot(from, along);
    const float root = half * half - a * (glm::dot(from, from) - 1);
    if (root > 0) furthest = std::max(furthest, (std::sqrt(root) - half) / a);
  }
  return middle + direction * furthest;
}

void AddTrunk(MeshBuilder& b, float radius, float height, int sides, Color bark) {
  Sleeve(b,
         {Ring({0, -kRootDepth, 0}, Vec2(radius * 1.3f), sides),
          Ring({0, height, 0}, Vec2(radius * 0.6f), sides)},
         bark.Shaded(0.9f));
}

void AddFarTrunk(MeshBuilder& b, float radius, float height, Color bark) {
  Spire(b, Ring({0, -kRootDepth, 0}, Vec2(radius * 1.8f), 3), {0, height, 0}, bark.Shaded(0.85f));
}

// A trunk that flares at its foot .
void AddNearTrunk(MeshBuilder& b, float radius, float height, Color bark) {
  constexpr int kSides = 6;

  Sleeve(
      b,
      {Ring({0, -kRootDepth, 0}, Vec2(radius * 2.1f), kSides),
       Ring({0, 0.55f, 0}, Vec2(radius * 1.05f), kSides), Ring({0, height, 0}, Vec2(radius * 0.6f), kSides)},
      bark)
      .ShadeFoot(1.2f, 0.75f);
}

// The marks sit on a ring slightly wider than the trunk, or the bark would hide them: at 0.8 up a
// birch, the trunk measures 1.03 radii and the ring 1.1. The 6 has to match `kSides` in
// `AddNearTrunk`, so that each mark lies along a flat side.
void AddBirchMarks(MeshBuilder& b, float radius, float height) {
  for (float y = 0.8f; y < height * 0.6f; y += b.random.Real(0.25f, 0.45f)) {
    const std::vector<Vec3> ring = Ring({0, y, 0}, Vec2(radius * (1.16f - 0.4f * y / height)), 6);
    const int side = b.random.Int(0, 5);
    b.Triangle(ring[side], ring[(side + 1) % 6], ring[side] + Vec3(0, 0.14f, 0), kCharcoal);
  }
}

Shape SunlitCrown(Shape crown, const Broadleaf& tree) {
  return Sunlit(crown, tree.crownHeight - tree.crownRadii.y, tree.crownHeight + tree.crownRadii.y);
}

MeshRef NearBroadleaf(const Broadleaf& tree, const std::vector<Lump>& lumps, int variant) {
  MeshBuilder b(variant);
  b.mottle = kLeafMottle;
  AddNearTrunk(b, tree.trunkRadius, tree.crownHeight, tree.bark);
  if (tree.banded) AddBirchMarks(b, tree.trunkRadius, tree.crownHeight);
  for (size_t i = 1; i < lumps.size(); ++i) {
    const float fork = (tree.crownHeight - tree.crownRadii.y) * b.random.Real(0.65f, 0.95f);
    Spire(b, Ring({0, fork, 0}, Vec2(tree.trunkRadius * 0.8f), 3), lumps[i].center, tree.bark);
  }
  for (const Lump& lump : lumps) {
    const Color leaf = tree.leaf.Shaded(b.random.Real(0.93f, 1.07f));
    const Vec3 turn{b.random.Real(0, 90), b.random.Real(0, 90), 0};
    // The turn comes before the scaling, so the facets of each lump differ while its radii stay
    // along the axes.
    SunlitCrown(b.Blob(Vec3(0), Vec3(1.1f), leaf, 0, 0.12f).Turn(turn).Scale(lump.radii).Move(lump.center),
                tree);
  }
  return b.Finish("tree");
}

// From afar the lumps become one skin that is stretched over them, with a ring at each of `pitches`.
void AddWrappedCrown(MeshBuilder& b, const Broadleaf& tree, const std::vector<Lump>& lumps,
                     const std::vector<float>& pitches, int sides, float swell) {
  const Vec3 middle{0, tree.crownHeight, 0};
  const Vec3 reach{tree.crownRadii.x, tree.crownRadii.y, tree.crownRadii.x};
  std::vector<std::vector<Vec3>> rings;
  for (const float pitch : pitches) {
    std::vector<Vec3>& ring = rings.emplace_back();
    for (int i = 0; i < sides; ++i) {
      const float yaw = 360.f / sides * (i - 0.5f * rings.size());
      const Vec3 corner = CrownSurface(lumps, middle, reach * (FromEuler({pitch, yaw, 0}) * kForward));
      // Flat sides cut inside the round crown, which the swelling offsets across but not up. The
      // middle of a side of a square ring is at 0.71 of the corner's distance, and 1.25 brings it
      // to 0.88.
      ring.push_back(middle + (corner - middle) * Vec3(swell, 1, swell));
    }
  }
  SunlitCrown(b.Group([&] {
    // The pitches have to run from the lowest ring to the highest: the first ring is closed from
    // below, reversed so that it faces down, and the last is drawn up to a point.
    b.Face({rings.front().rbegin(), rings.front().rend()}, tree.leaf);
    Sleeve(b, rings, tree.leaf);
    Spire(b, rings.back(), CrownSurface(lumps, middle, kUp), tree.leaf);
  }),
              tree);
}

Specimen MakeBroadleaf(const Broadleaf& tree, int variant) {
  // All three meshes share these lumps, so a tree keeps its outline when it changes mesh. The
  // height in the seed separates the kinds: variant 1 gives 31 + 59 = 90 for an oak and 31 + 63 =
  // 94 for a beech. Both birches have one height and so the same crowns.
  Random random(variant * 31 + static_cast<int>(tree.crownHeight * 10));
  const std::vector<Lump> lumps = GrowCrown(tree, random);
  MeshBuilder middle(variant), far(variant);
  middle.mottle = kLeafMottle;
  AddTrunk(middle, tree.trunkRadius * 1.15f, tree.crownHeight, 3, tree.bark);
  AddWrappedCrown(middle, tree, lumps, {42, 4, -42}, 6, 1.08f);
  AddFarTrunk(far, tree.trunkRadius, tree.crownHeight * 1.2f, tree.bark);
  AddWrappedCrown(far, tree, lumps, {34, -30}, 4, 1.25f);
  return {
      {{NearBroadleaf(tree, lumps, variant), kNear}, {middle.Finish("tree"), kMiddle}, {far.Finish("tree")}},
      tree.trunkRadius};
}

Specimen MakeAnyBirch(Color leaf, int variant) {
  return MakeBroadleaf({0.17f, 5.8f, {1.8f, 2.9f}, leaf, kLinen, true}, variant);
}

struct Conifer {
  float height;
  float radius;  // of the lowest boughs
  Color needles;
};

constexpr float kLowestBough = 2.3f;

// Skirts of boughs, each narrower than the one below. `ragged` ones droop in points and have an underside.
void AddBoughs(MeshBuilder& b, const Conifer& tree, int tiers, int sides, bool ragged) {
  // The last tier starts `tiers` - 1 steps up and is 1.7 steps tall, so its top meets the tree's
  // height exactly. Each skirt reaches 0.7 of a step past the next one's hem, which leaves no gap.
  const float step = (tree.height - kLowestBough) / (tiers + 0.7f);
  for (int tier = 0; tier < tiers; ++tier) {
    const float hem = kLowestBough + step * tier, top = hem + step * 1.7f;
    const float radius = tree.radius * (1 - 0.92f * tier / (tiers + 0.4f));
    std::vector<Vec3> ring = Ring({0, hem, 0}, Vec2(radius), sides);
    for (size_t i = 0; ragged && i < ring.size(); ++i) {
      // Even corners stick out and sag, odd ones draw in and rise: 1.1 puts a corner 0.07 of the
      // radius below the hem, and 0.8 lifts it by 0.14. An odd number of sides would put two alike
      // together.
      const float out = (i % 2 ? 0.8f : 1.1f) + b.random.Real(-0.07f, 0.07f);
      ring[i] = Vec3(ring[i].x * out, hem + (1 - out) * radius * 0.7f, ring[i].z * out);
    }
    const Color needles = tree.needles.Shaded(0.94f + 0.2f * tier / tiers);
    const Shape skirt = b.Group([&] {
      Spire(b, ring, {0, top, 0}, needles);
      const std::vector<Vec3> underside(ring.rbegin(), ring.rend());
      if (ragged) Spire(b, underside, {0, hem + step * 0.4f, 0}, needles.Shaded(0.85f));
    });
    Sunlit(skirt, top, hem - step * 0.3f).Turn({0, 47.f * tier, 0});
  }
}

}  // namespace

Specimen MakeOak(int variant) {
  return MakeBroadleaf({0.42f, 5.9f, {4.1f, 3}, Mix(kLeaf, kNeedle, 0.1f * variant)}, variant);
}

Specimen MakeBeech(int variant) {
  return MakeBroadleaf(
      {0.3f, 6.3f, {3.1f, 3.6f}, Mix(kLeaf, kGrassDry, 0.12f * variant), Mix(kBark, kRock, 0.3f)}, variant);
}

Specimen MakeMaple(int variant) {
  return MakeBroadleaf({0.28f, 5.3f, {3.1f, 2.9f}, Mix(kLeafGold, kTile, 0.17f * variant)}, variant);
}

Specimen MakeBirch(int variant) { return MakeAnyBirch(Mix(kGrass, kGrassDry, 0.15f * variant), variant); }

Specimen MakeGoldenBirch(int variant) {
  return MakeAnyBirch(Mix(kLeafGold, kGrassDry, 0.15f * variant), variant);
}

Specimen MakePine(int variant) {
  constexpr float kTrunkRadius = 0.27f;
  // Taller pines are slimmer. The share in the needles' mix goes 0, 0.3, 0.2, 0.1 for variants 0
  // to 3, so the tint doesn't simply follow the height.
  const Conifer tree{10.5f + variant, 2.9f - 0.1f * variant, Mix(kNeedle, kLeaf, 0.1f * (variant * 3 % 4))};
  MeshBuilder near(variant), middle(variant), far(variant), speck(variant);
  near.mottle = kLeafMottle;
  AddNearTrunk(near, kTrunkRadius, kLowestBough + 1.5f, kTrunk);
  AddBoughs(near, tree, 5, 10, true);
  AddTrunk(middle, kTrunkRadius * 1.15f, kLowestBough + 1.5f, 3, kTrunk);
  AddBoughs(middle, tree, 5, 6, false);
  AddFarTrunk(far, kTrunkRadius, kLowestBough * 3, kTrunk);
  AddBoughs(far, {tree.height, tree.radius * 1.12f, tree.needles}, 3, 4, false);
  const std::vector<Vec3> hem = Ring({0, kLowestBough / 2, 0}, Vec2(tree.radius * 1.1f), 4);
  Sunlit(Spire(speck, hem, {0, tree.height, 0}, tree.needles), -tree.height, tree.height);
  return {{{near.Finish("pine"), kNear},
           {middle.Finish("pine"), kMiddle},
           {far.Finish("pine"), kFar},
           {speck.Finish("pine")}},
          kTrunkRadius};
}

}  // namespace valley::art
