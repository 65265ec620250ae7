/*
 * Models the food, the beer and the mushrooms. Most dishes start as a round Skin or Lathe, which a
 * Warp or a Turn then makes lopsided, flat or lying, and small parts are added in the final
 * coordinates. The mushrooms instead share one route: a Species describes a plant one unit tall,
 * Mushroom builds it, and Clump pairs it with a smaller one and scales both to metres.
 */
#include "art/items/provisions.h"

#include "art/items/skin.h"
#include "art/kit/palette.h"
#include "art/props/parts.h"

namespace valley::art {
namespace {

using namespace palette;

constexpr Color kCrust = Mix(kOchre, kRust, 0.35f);
constexpr Color kCrumb = Mix(kPlaster, kThatch, 0.25f);

struct Species {
  // Runs from the underside to the tip, with a last radius of 0 to close it. A spotted species
  // needs at least four courses, because Spots counts back from the end.
  std::vector<Course> cap;  // for a mushroom one unit tall, from the top of the stalk
  float stalkRadius;
  Color stalk;
  std::optional<Color> spots;
  float glow = 0;
};

void Spots(MeshBuilder& b, const std::vector<Course>& cap, Color color) {
  constexpr int kSpots = 9;
  constexpr float kGoldenAngle = 137.5f;
  for (int i = 0; i < kSpots; ++i) {
    // Even spots lie on the band below the tip's, odd ones on the next band down. For a cap of
    // five courses that means courses 2 to 3 and 1 to 2. The disc is laid flat against the slope
    // midway along the band and then swung round the stalk, each 137.5 degrees after the last, so
    // that no two line up.
    const Course &low = cap[cap.size() - 3 - i % 2], &high = cap[cap.size() - 2 - i % 2];
    const Vec3 from{0, low.height, low.radius}, to{0, high.height, high.radius};
    Disc(b, kUp * 0.012f, 0.06f, 5, color)
        .Place({glm::mix(from, to, 0.5f), LookRotation(from - to)})
        .Turn({0, kGoldenAngle * i, 0});
  }
}

Shape Mushroom(MeshBuilder& b, const Species& species, int sides) {
  const float radius = species.stalkRadius;
  return b
      .Group([&] {
        // The stalk ends at the height of the cap's first course and is a little wider there,
        // 0.1275 against 0.1 for the brown species, which leaves no gap.
        b.Lathe({{radius, 0}, {radius * 1.25f, 0.15f}, {radius * 0.75f, species.cap.front().height}}, 6,
                species.stalk);
        Skin(b, species.cap, {.sides = sides});
        if (species.spots) Spots(b, species.cap, *species.spots);
      })
      .Glow(species.glow);
}

// A grown mushroom with a young one leaning out from its foot.
MeshRef Clump(const Species& species, float height) {
  MeshBuilder b;
  Mushroom(b, species, 10).Turn({0, 0, 6});
  // Scaled and turned before the move, so the offset from the grown one is not shrunk as well. It
  // needs fewer sides at about half the size.
  Mushroom(b, species, 7).Scale(Vec3(0.52f)).Turn({8, 0, -24}).Move({0.26f, 0.02f, 0.14f});
  // Last, so that sizes and offsets alike go from units to metres: at a height of 0.3 the offset
  // of 0.26 becomes 0.078.
  b.All().Scale(Vec3(height));
  return b.Finish();
}

}  // namespace

// A raw chop with its rim of fat and a round of bone.
MeshRef MeatMesh() {
  constexpr Color kFlesh = Mix(kRed, kSkin, 0.2f), kFat = Mix(kLinen, kSkin, 0.35f);
  MeshBuilder b;
  // The warp makes the round slab a chop: z is scaled by 0.59 at x = 0.1 but by 1.11 at x = -0.1,
  // and both ends bend 0.03 towards +z. Heights stay as they were, so the parts below can rely on
  // a top at 0.044.
  Skin(b,
       {{0.092f, 0, kFlesh.Shaded(0.75f)},
        {0.1f, 0.022f, kFat},
        {0.097f, 0.04f, kFat},
        {0.085f, 0.044f, kFlesh}},
       {.sides = 14})
      .Warp([](Vec3 p) { return Vec3(p.x * 1.35f, p.y, p.z * (0.85f - 2.6f * p.x) + 3 * p.x * p.x); });
  // The two discs lie 0.003 and 0.005 above the meat, as faces at one height would flicker.
  Disc(b, {-0.04f, 0.047f, 0.005f}, 0.03f, 7, kBone);
  Disc(b, {-0.04f, 0.049f, 0.005f}, 0.014f, 6, kSkinDark);
  for (const Vec3 end : {Vec3(0.1f, 0.043f, 0.025f), {-0.075f, 0.043f, 0.07f}, {-0.03f, 0.043f, -0.07f}}) {
    b.Rod({-0.04f, 0.043f, 0.005f}, end, {0.008f, 0.003f}, 4, kFat);
  }
  return b.Finish();
}

// A browned leg on the bone.
MeshRef RoastedMeatMesh() {
  constexpr Color kRoast = Mix(kRust, kEmber, 0.3f);
  MeshBuilder b;
  Skin(b, {{0.025f, -0.14f, kRoast},
           {0.06f, -0.115f, kRoast},
           {0.072f, -0.07f, kRoast.Shaded(0.72f)},
           {0.07f, -0.055f, kRoast},
           {0.062f, -0.022f, kRoast.Shaded(0.72f)},
           {0.056f, -0.008f, kCrust},
           {0.026f, 0.055f, kRoast}});
  b.Rod(kUp * 0.05f, kUp * 0.125f, Vec2(0.014f), 6, kBone);
  b.Blob({0, 0.13f, 0.015f}, Vec3(0.023f), kBone).Copy().Move(kForward * -0.03f);
  // Ten degrees past level, so the bone dips and the thick end rides up. The belly's underside is
  // then about 0.06 below the origin, and the raise of 0.055 brings it to the ground.
  b.All().Turn({0, 0, -100}).Move(kUp * 0.055f);
  return b.Finish();
}

// A hooped tankard, foaming over.
MeshRef BeerMesh() {
  constexpr Color kStave = Mix(kWood, kOchre, 0.45f), kFoam = Mix(kSnow, kPlaster, 0.4f);
  MeshBuilder b;
  Skin(b,
       {{0.068f, 0, kStave},
        {0.069f, 0.018f, kIron},
        {0.068f, 0.036f, kStave},
        {0.062f, 0.11f, kIron},
        {0.061f, 0.128f, kStave},
        {0.058f, 0.16f, kFoam}},
       {.sides = 10, .paint = Striped(kStave)});
  Wire(b,
       {{-0.055f, 0.125f, 0},
        {-0.105f, 0.125f, 0},
        {-0.115f, 0.08f, 0},
        {-0.1f, 0.04f, 0},
        {-0.06f, 0.03f, 0}},
       Vec2(0.013f), kWood);
  // Five blobs ring the rim and one fills the middle; the last hangs at the wall's radius as a run
  // of foam.
  for (const Vec3 at : Ring(kUp * 0.165f, Vec2(0.036f), 5)) b.Blob(at, {0.036f, 0.025f, 0.036f}, kFoam);
  b.Blob(kUp * 0.182f, {0.04f, 0.024f, 0.04f}, kFoam);
  b.Blob({0.028f, 0.138f, 0.052f}, {0.016f, 0.036f, 0.014f}, kFoam);
  return b.Finish();
}

// A long loaf with three slashes.
MeshRef BreadMesh() {
  std::vector<Course> courses = {{0.022f, -0.155f, kCrust}, {0.052f, -0.13f, kCrust}};
  for (const float along : {-0.075f, 0.f, 0.075f}) {
    const float radius = along == 0 ? 0.074f : 0.068f;
    // Each slash adds three courses in rising order, the middle one drawn in to 0.93 of the radius
    // as a groove. Around 0 they are at -0.016, 0 and 0.012.
    courses.insert(courses.end(), {{radius, along - 0.016f, kCrumb},
                                   {radius * 0.93f, along, kCrumb},
                                   {radius, along + 0.012f, kCrust}});
  }
  courses.insert(courses.end(), {{0.052f, 0.13f, kCrust}, {0.022f, 0.155f, kCrust}});
  MeshBuilder b;
  // Facets away from the front are painted as crust, so the slashes show just on the side that the
  // turn brings uppermost. The warp then slants them by shearing x along z, lifts the loaf by
  // 0.035 and presses what is still below 0 flat, which gives it a base to lie on.
  Skin(b, courses,
       {.sides = 10,
        .paint = [](const Facet& facet) { return facet.IsFrontal(50) ? facet.color : kCrust.Shaded(0.9f); }})
      .Turn({-90, 90, 0})
      .Warp([](Vec3 p) { return Vec3(p.x + 0.3f * p.z, std::max(p.y + 0.035f, 0.f), p.z); });
  return b.Finish();
}

// In its dish, with a crimped edge and a lattice over the filling.
MeshRef MeatPieMesh() {
  constexpr Color kPastry = Mix(kOchre, kCrumb, 0.35f), kFilling = Mix(kRust, kRed, 0.4f).Shaded(0.8f);
  constexpr float kFilledRadius = 0.105f;
  MeshBuilder b;
  Skin(b,
       {{0.095f, 0, kIron},
        {0.122f, 0.04f, kCrust},
        {0.135f, 0.052f, kPastry},
        {0.12f, 0.07f, kPastry},
        {kFilledRadius, 0.06f, kFilling},
        {0, 0.068f, kFilling}},
       {.sides = 18, .paint = Striped(kPastry)});
  for (const float yaw : {35, 125}) {
    for (const float offset : {-0.055f, 0.f, 0.055f}) {
      // Half the chord of the filling at this offset, plus 0.006 to bury the ends in the crust: at
      // 0.055 it is 0.089 + 0.006 = 0.095. Offsets must stay within the radius, or the root has no
      // real value.
      const float reach = std::sqrt(kFilledRadius * kFilledRadius - offset * offset) + 0.006f;
      Wire(b, {{offset, 0.06f, -reach}, {offset, 0.074f, 0}, {offset, 0.06f, reach}}, Vec2(0.014f), kPastry)
          .Turn({0, yaw, 0});
    }
  }
  return b.Finish();
}

// A goose's: a hen's would be too small to aim at.
MeshRef EggMesh() {
  MeshBuilder b;
  // Starts with a radius of 0.016 for a small flat foot, and is widest at 0.068, below half its
  // height, so the blunt end is down.
  b.Lathe({{0.016f, 0},
           {0.04f, 0.015f},
           {0.054f, 0.04f},
           {0.058f, 0.068f},
           {0.051f, 0.103f},
           {0.035f, 0.133f},
           {0.018f, 0.147f},
           {0, 0.151f}},
          10, Mix(kSnow, kPlaster, 0.6f));
  return b.Finish();
}

// Folded over on a plate, and sprinkled with herbs.
MeshRef OmeletteMesh() {
  MeshBuilder b;
  Skin(b, {{0.09f, 0, kMarble}, {0.145f, 0.02f, kBlue}, {0.132f, 0.021f, kMarble}, {0.1f, 0.01f, kMarble}},
       {.sides = 14});
  // The warp squeezes the front half to 0.15 of its depth and leaves the back nearly whole, making
  // a half-moon with its fold towards +z. Both halves give 0.02 at z = 0, so the surface does not
  // tear there.
  Skin(
      b,
      {{0.108f, 0.012f, kOchre}, {0.114f, 0.028f, kFlame}, {0.095f, 0.048f, kFlame}, {0.05f, 0.058f, kFlame}},
      {.sides = 12})
      .Warp([](Vec3 p) { return Vec3(p.x, p.y, (p.z > 0 ? 0.15f : 0.95f) * p.z + 0.02f); });
  for (const Vec2 at : {Vec2(-0.05f, 0), {-0.015f, -0.035f}, {0.01f, 0.005f}, {0.05f, -0.02f}}) {
    Nugget(b, {at.x, 0.057f, at.y}, {0.013f, 0.005f, 0.008f}, kGreen);
  }
  // These lie on the plate in the space freed by the fold, whose edge is at about z = 0.037.
  for (const float x : {-0.025f, 0.025f}) b.Blob({x, 0.03f, 0.075f}, Vec3(0.023f), kHealth);
  return b.Finish();
}

// Plump and brown.
MeshRef DivivuMushroomMesh() {
  constexpr Color kCap = Mix(kRust, kOchre, 0.45f);
  return Clump({.cap = {{0.1f, 0.6f, kCrumb},
                        {0.44f, 0.56f, kCrumb},
                        {0.48f, 0.64f, kCap},
                        {0.4f, 0.83f, kCap},
                        {0.2f, 0.97f, kCap},
                        {0, 1, kCap}},
                .stalkRadius = 0.17f,
                .stalk = kBone},
               0.3f);
}

// Red and pointed, with spots like embers.
MeshRef HellMushroomMesh() {
  // The tip is at 1.05 units, so the grown one stands about 0.336 high before its slight tilt.
  return Clump({.cap = {{0.05f, 0.58f, kInk},
                        {0.47f, 0.5f, kHealth},
                        {0.33f, 0.7f, kHealth},
                        {0.15f, 0.9f, kHealth},
                        {0, 1.05f, kHealth}},
                .stalkRadius = 0.1f,
                .stalk = Mix(kStone, kPlum, 0.3f),
                .spots = kFlame,
                .glow = 0.3f},
               0.32f);
}

// Tall and pale blue. It shines, so that it can be found under the darkest trees.
MeshRef ArtelisMushroomMesh() {
  return Clump({.cap = {{0.05f, 0.76f, kSnow},
                        {0.46f, 0.68f, kSpirit},
                        {0.44f, 0.74f, Mix(kSpirit, kMana, 0.5f)},
                        {0.3f, 0.9f, kMana},
                        {0.12f, 0.99f, kArcane},
                        {0, 1, kArcane}},
                .stalkRadius = 0.075f,
                .stalk = Mix(kSpirit, kSnow, 0.6f),
                .spots = kSnow,
                .glow = 0.75f},
               0.45f);
}

}  // namespace valley::art
