/*
 * Models helmets and body armour as stacks of courses, rings given by radius, height and colour
 * from the bottom up, with small parts set on them. Each mesh function fills its own MeshBuilder
 * through the shared helpers, adds its details and returns the finished mesh. Bodies are stretched
 * or flattened in depth by kHeadDepth or kChestDepth, so a detail on the front belongs near radius
 * times that factor. Those places are written as plain numbers and must be moved by hand when a
 * course changes.
 */
#include "art/items/armor.h"

#include "art/items/emblems.h"
#include "art/items/skin.h"
#include "art/kit/palette.h"
#include "art/props/parts.h"

namespace valley::art {
namespace {

using namespace palette;

constexpr int kSides = 12;
// Depth for a width of 1: heads are longer than they are wide, chests flatter.
constexpr float kHeadDepth = 1.1f, kChestDepth = 0.62f;
constexpr Color kLining = kWoodDark.Shaded(0.55f);
constexpr Color kDullSteel = Mix(kIron, kSteel, 0.4f);

// A chequer of light and dark. It closes without a seam because the bodies have 12 or 6 sides,
// both even.
Color Mail(const Facet& facet) { return kIron.Shaded((facet.side + facet.course) % 2 ? 0.82f : 1.08f); }

void Crown(MeshBuilder& b, const std::vector<Course>& courses, FacetPainter paint = {}) {
  Skin(b, courses, {kSides, kHeadDepth, std::move(paint)});
}

// What hangs from a helmet's brow, open over the face.
void Skirt(MeshBuilder& b, const std::vector<Course>& courses, FacetPainter paint) {
  // Takes a lining, unlike Crown, because the gap over the face lets its inside be seen.
  Skin(b, courses, {kSides, kHeadDepth, std::move(paint), kLining});
}

void Rivets(MeshBuilder& b, float radius, float height, Color color) {
  for (const Vec3 at : Ring(kUp * height, Vec2(1, kHeadDepth) * radius, kSides)) {
    if (at.z > 0) Nugget(b, at, Vec3(0.009f), color);
  }
}

// A strip that runs from front to back over the top of a helmet; the outline is (forward, height).
void Crest(MeshBuilder& b, const std::vector<Vec2>& outline, float width, Color color) {
  b.Extrude(outline, width, color).Turn({0, -90, 0});
}

// The courses run from the hem to the collar; both are dark inside.
void Torso(MeshBuilder& b, std::vector<Course> courses, FacetPainter paint = {}) {
  const Course collar = courses.back();
  // Folds the collar inward: one more ring at the same height and 0.8 of the radius makes a dark
  // rim. The collar is copied first because push_back may move the vector's contents. `courses`
  // must not be empty.
  courses.push_back({collar.radius * 0.8f, collar.height, kLining});
  Skin(b, courses, {kSides, kChestDepth, std::move(paint)});
  // Closes the hem from below; the -1 flips the disc to face down.
  Disc(b, Vec3(0), courses.front().radius * 0.92f, kSides, kLining)
      .Scale({1, -1, kChestDepth})
      .Move(kUp * -0.002f);
}

// A pair of sleeves or shoulder plates; the courses run up to height 0, which is at the shoulder.
void Shoulders(MeshBuilder& b, const std::vector<Course>& courses, float spread, FacetPainter paint = {}) {
  // Turned while the top is still at the origin, so the sleeve swings about the shoulder, then
  // moved out and mirrored. With a spread of 35 a cuff at -0.2 ends near (0.29, 0.40).
  Skin(b, courses, {.sides = 6, .paint = std::move(paint)})
      .Turn({0, 0, spread})
      .Move({0.17f, 0.56f, 0})
      .Mirror();
}

void Buckle(MeshBuilder& b, float height, float forward, Color color) {
  b.Box({0.06f, 0.055f, 0.012f}, color, {0, height, forward});
  // The box is 0.012 thick, so its face lies 0.006 in front of its centre; 0.007 sets the panel
  // just clear of it.
  Panel(b, {0.032f, 0.028f}, kWoodDark, {0, height, forward + 0.007f});
}

}  // namespace

// A stitched leather cap with ear flaps.
MeshRef MilitiaHelmetMesh() {
  MeshBuilder b;
  const Color hide = Mix(kLeather, kOchre, 0.3f);
  Skirt(b, {{0.105f, 0, kLeather}, {0.118f, 0.035f, hide}, {0.116f, 0.095f, hide}}, [](const Facet& facet) {
    // Open over the face in each course, and in the lowest one also behind IsFrontal(105), which
    // leaves a flap over each ear.
    const bool isOpen = facet.IsFrontal(45) || (facet.course == 0 && !facet.IsFrontal(105));
    return isOpen ? kClear : facet.color;
  });
  Crown(b,
        {{0.124f, 0.09f, kFur},
         {0.134f, 0.11f, kFur},
         {0.118f, 0.132f, hide},
         {0.104f, 0.18f, hide},
         {0.06f, 0.22f, hide},
         {0.015f, 0.232f, kLeather}},
        [](const Facet& facet) {
          // Leaves the fur brim alone; above it one side in three is darker, which makes four
          // seams round the cap.
          return facet.course > 1 && facet.side % 3 == 2 ? kLeather.Shaded(0.85f) : facet.color;
        });
  Nugget(b, kUp * 0.236f, Vec3(0.016f), kIron);
  return b.Finish();
}

// A riveted cone with a nose guard and a curtain of mail.
MeshRef IronHelmetMesh() {
  MeshBuilder b;
  Skirt(b, {{0.135f, 0, kIron}, {0.118f, 0.035f, kIron}, {0.114f, 0.07f, kIron}, {0.114f, 0.105f, kIron}},
        [](const Facet& facet) { return facet.IsFrontal(45) ? kClear : Mail(facet); });
  // Two courses at height 0.135 with different radii make a flat step on top of the brow band.
  Crown(b, {{0.121f, 0.1f, kIron},
            {0.121f, 0.135f, kIronDark},
            {0.114f, 0.135f, kDullSteel},
            {0.096f, 0.195f, kDullSteel},
            {0.05f, 0.255f, kDullSteel},
            {0, 0.3f, kDullSteel}});
  // The nose guard hangs from the brow band, whose front is at 0.121 * 1.1 = 0.133.
  b.Extrude({{0, 0.015f},
             {0.018f, 0.03f},
             {0.011f, 0.09f},
             {0.026f, 0.135f},
             {-0.026f, 0.135f},
             {-0.011f, 0.09f},
             {-0.018f, 0.03f}},
            0.01f, kDullSteel)
      .Move(kForward * 0.132f);
  Rivets(b, 0.121f, 0.118f, kSteel);
  return b.Finish();
}

// Peaked, with cheek plates and a crest of red horsehair.
MeshRef CavalryHelmetMesh() {
  MeshBuilder b;
  Skirt(b, {{0.112f, 0, kBronze}, {0.116f, 0.018f, kSteel}, {0.116f, 0.115f, kSteel}},
        [](const Facet& facet) { return facet.IsFrontal(45) ? kClear : facet.color; });
  Crown(b, {{0.135f, 0.105f, kBronze, 0.025f},
            {0.12f, 0.125f, kBronze},
            {0.119f, 0.142f, kSteel},
            {0.102f, 0.19f, kSteel},
            {0.06f, 0.225f, kSteel},
            {0, 0.236f, kSteel}});
  Crest(b, {{0.1f, 0.18f}, {0.085f, 0.235f}, {0, 0.262f}, {-0.085f, 0.235f}, {-0.12f, 0.16f}}, 0.04f,
        kBronze);
  // The hair is thinner than the bronze ridge and its roots lie within it, so it seems to grow out
  // of the ridge.
  Crest(b,
        {{0.08f, 0.22f},
         {0.14f, 0.285f},
         {0.07f, 0.335f},
         {-0.03f, 0.345f},
         {-0.13f, 0.305f},
         {-0.195f, 0.21f},
         {-0.205f, 0.05f},
         {-0.15f, 0.13f},
         {-0.1f, 0.19f}},
        0.032f, kRed);
  Nugget(b, {0.117f, 0.085f, 0.02f}, {0.008f, 0.022f, 0.022f}, kBronze).Mirror();
  return b.Finish();
}

// Closed all round, with a gilded cross over the eye slit and a plume.
MeshRef SoldierHelmetMesh() {
  constexpr int kSlit = 2;
  MeshBuilder b;
  Crown(b,
        {{0.13f, 0, kGold},
         {0.124f, 0.018f, kSteel},
         {0.124f, 0.125f, kSteel},
         {0.124f, 0.15f, kGold},
         {0.126f, 0.175f, kSteel},
         {0.108f, 0.235f, kSteel},
         {0.06f, 0.268f, kSteel},
         {0.02f, 0.275f, kGold},
         {0.016f, 0.3f, kGold}},
        [](const Facet& facet) {
          // The slit is painted dark, not cut, so the helmet needs no inside here.
          return facet.course == kSlit && facet.IsFrontal(75) ? kLining : facet.color;
        });
  b.Box({0.026f, 0.175f, 0.014f}, kGold, {0, 0.09f, 0.136f});
  for (const float bearing : {-35, -25, 25, 35}) {
    // Turned on a circle first and then stretched in depth, so that the slots follow the helmet's
    // oval.
    Panel(b, {0.009f, 0.05f}, kLining, {0, 0.072f, 0.122f}).Turn({0, bearing, 0}).Scale({1, 1, kHeadDepth});
  }
  Wire(b, {{0, 0.29f, 0}, {0, 0.32f, 0}, {0, 0.35f, -0.02f}}, {0.012f, 0.036f}, kBlue, 5);
  Wire(b, {{0, 0.335f, 0}, {0, 0.365f, -0.05f}, {0, 0.35f, -0.125f}, {0, 0.28f, -0.18f}, {0, 0.17f, -0.195f}},
       {0.046f, 0.008f}, kBlue, 5);
  return b.Finish();
}

// A quilted linen jacket, laced up the front.
MeshRef MilitiaArmorMesh() {
  constexpr Color kCloth = Mix(kRope, kOchre, 0.25f);
  MeshBuilder b;
  Torso(b,
        {{0.215f, 0, kLeather},
         {0.212f, 0.025f, kCloth},
         {0.175f, 0.18f, kLeather},
         {0.175f, 0.225f, kCloth},
         {0.2f, 0.4f, kCloth},
         {0.2f, 0.52f, kCloth},
         {0.095f, 0.59f, kLeather},
         {0.095f, 0.62f, kLeather}},
        Striped(kCloth));
  Shoulders(
      b,
      {{0.066f, -0.2f, kLeather}, {0.068f, -0.175f, kCloth}, {0.078f, -0.05f, kCloth}, {0.035f, 0, kCloth}},
      35, Striped(kCloth));
  for (const float height : {0.38f, 0.435f, 0.49f}) {
    // Each strip slants 35 degrees and its mirror image slants the other way, so one pass makes
    // one cross of the lacing.
    Panel(b, {0.07f, 0.011f}, kWoodDark).Turn({0, 0, 35}).Move({0, height, 0.123f}).Mirror();
  }
  // The front of the belt is at 0.175 * kChestDepth, about 0.108.
  Buckle(b, 0.203f, 0.108f, kIron);
  return b.Finish();
}

// A shirt of mail with a leather collar and belt.
MeshRef IronArmorMesh() {
  // Turns kIron facets into mail and passes the rest through, so a course's colour decides whether
  // it is mail or leather.
  const auto rings = [](const Facet& facet) { return facet.color == kIron ? Mail(facet) : facet.color; };
  MeshBuilder b;
  Torso(b,
        {{0.22f, 0, kIron},
         {0.205f, 0.06f, kIron},
         {0.19f, 0.12f, kIron},
         {0.178f, 0.18f, kLeather},
         {0.178f, 0.23f, kIron},
         {0.188f, 0.3f, kIron},
         {0.198f, 0.37f, kIron},
         {0.203f, 0.44f, kIron},
         {0.2f, 0.51f, kLeather},
         {0.095f, 0.59f, kLeather},
         {0.095f, 0.615f, kLeather}},
        rings);
  Shoulders(
      b, {{0.064f, -0.23f, kIron}, {0.07f, -0.15f, kIron}, {0.078f, -0.06f, kLeather}, {0.04f, 0, kLeather}},
      32, rings);
  // Built standing up, then laid over to point forward. Its foot at 0.118 is sunk behind the
  // chest's front, about 0.124 at that height, so no gap shows.
  Skin(b, {{0.062f, 0, kDullSteel}, {0.05f, 0.014f, kSteel}, {0, 0.026f, kSteel}})
      .Turn({90, 0, 0})
      .Move({0, 0.4f, 0.118f});
  Buckle(b, 0.205f, 0.11f, kSteel);
  return b.Finish();
}

// A breastplate with a red sash, over a kilt of leather straps.
MeshRef CavalryArmorMesh() {
  const auto straps = [](const Facet& facet) {
    // Colours alternate sides of the lowest course, which makes the kilt look like separate
    // straps.
    return facet.course == 0 && facet.side % 2 ? kRed : facet.color;
  };
  MeshBuilder b;
  Torso(b,
        {{0.225f, 0, kLeather},
         {0.182f, 0.16f, kBronze},
         {0.17f, 0.2f, kSteel},
         {0.2f, 0.34f, kSteel, 0.012f},
         {0.21f, 0.44f, kSteel, 0.016f},
         {0.195f, 0.53f, kSteel},
         {0.1f, 0.59f, kBronze},
         {0.098f, 0.62f, kBronze}},
        straps);
  // The jump from 0.075 to 0.094 at one height makes the plate overhang the red sleeve.
  Shoulders(b,
            {{0.07f, -0.18f, kRed},
             {0.075f, -0.11f, kBronze},
             {0.094f, -0.11f, kBronze},
             {0.094f, -0.09f, kSteel},
             {0.08f, -0.02f, kSteel},
             {0.03f, 0.015f, kSteel}},
            42);
  // The sash follows the chest by numbers: at height 0.44 the front is at 0.21 * 0.62 = 0.13 and
  // the sash at 0.135.
  Wire(b,
       {{0.13f, 0.57f, -0.03f},
        {0.12f, 0.535f, 0.085f},
        {0.05f, 0.44f, 0.135f},
        {-0.04f, 0.34f, 0.125f},
        {-0.12f, 0.24f, 0.08f},
        {-0.175f, 0.19f, -0.01f}},
       Vec2(0.036f), kRed);
  return b.Finish();
}

// Full plate edged with gold, with broad shoulders and a star on the breast.
MeshRef SoldierArmorMesh() {
  MeshBuilder b;
  // The radius jumps from 0.195 to 0.208 at height 0.1, so the upper plate laps over the lower.
  Torso(b, {{0.232f, 0, kGold},
            {0.226f, 0.02f, kSteel},
            {0.195f, 0.1f, kIron},
            {0.208f, 0.1f, kSteel},
            {0.175f, 0.19f, kBlue},
            {0.175f, 0.235f, kSteel},
            {0.212f, 0.36f, kSteel, 0.014f},
            {0.215f, 0.48f, kSteel, 0.014f},
            {0.17f, 0.56f, kGold},
            {0.1f, 0.595f, kSteel},
            {0.11f, 0.655f, kGold}});
  Shoulders(b,
            {{0.07f, -0.27f, kGold},
             {0.072f, -0.25f, kDullSteel},
             {0.078f, -0.15f, kGold},
             {0.13f, -0.15f, kGold},
             {0.13f, -0.125f, kSteel},
             {0.115f, -0.03f, kSteel},
             {0.05f, 0.035f, kSteel}},
            38);
  CutEmblem(b, Emblem::Star, 0.15f, kGold).Move({0, 0.415f, 0.144f});
  Buckle(b, 0.212f, 0.108f, kGold);
  return b.Finish();
}

}  // namespace valley::art
