/*
 * Models the potion bottles and the wine. Each body is a stack of courses, given by radius, height
 * and colour from the foot up, which Glassware or plain Skin turns into a surface. Glassware adds
 * the gleam and the glow, and Empty tints the part above the liquid. Stoppers, wires and emblems
 * are then set into the body with a little overlap, so that changing a radius or height means
 * checking the parts fixed there.
 */
#include "art/items/potions.h"

#include "art/items/emblems.h"
#include "art/items/skin.h"
#include "art/kit/palette.h"

namespace valley::art {
namespace {

using namespace palette;

// Enough to keep a potion's colour in a dark room.
constexpr float kPotionGlow = 0.3f;

// Glass with a gleam on the upper left of its belly, which is the course `gleaming`.
Shape Glassware(MeshBuilder& b, const std::vector<Course>& courses, int gleaming, int sides = 10,
                float depth = 1) {
  // Paints one facet 60% white: side 0 of the chosen course, counted from 0. An index beyond the
  // last course would simply give no gleam.
  const auto gleam = [=](const Facet& facet) {
    return facet.side == 0 && facet.course == gleaming ? Mix(facet.color, kWhite, 0.6f) : facet.color;
  };
  return Skin(b, courses, {.sides = sides, .depth = depth, .paint = gleam}).Glow(kPotionGlow);
}

// The glass above the liquid takes a little of its colour.
Color Empty(Color liquid) { return Mix(kGlass, liquid, 0.2f); }

// A lip and a cork on a neck that ends at `height`.
void Stopper(MeshBuilder& b, float radius, float height, Color lip, Color cork = kWoodPale) {
  // Two courses share the height 0.012 and so make the flat top of the lip, from 1.35 down to 0.8
  // of the radius. The cork widens again from there and ends 0.036 above `height`.
  Skin(b, {{radius * 1.35f, 0, lip},
           {radius * 1.35f, 0.012f, lip},
           {radius * 0.8f, 0.012f, cork},
           {radius, 0.036f, cork}})
      .Move(kUp * height);
}

}  // namespace

MeshRef VialMesh(Color liquid) {
  MeshBuilder b;
  const Color glass = Empty(liquid);
  Glassware(b,
            {{0.018f, 0, liquid.Shaded(0.7f)},
             {0.033f, 0.018f, liquid},
             {0.033f, 0.09f, glass},
             {0.033f, 0.105f, glass},
             {0.018f, 0.122f, glass},
             {0.018f, 0.135f, glass}},
            1, 8);
  // Set 0.005 below the neck's end at 0.135, so that lip and neck overlap instead of just
  // touching. The other bottles do likewise.
  Stopper(b, 0.018f, 0.13f, glass);
  return b.Finish();
}

MeshRef FlaskMesh(Color liquid) {
  MeshBuilder b;
  const Color glass = Empty(liquid);
  Glassware(b,
            {{0.06f, 0, liquid.Shaded(0.7f)},
             {0.078f, 0.022f, liquid},
             {0.04f, 0.1f, glass},
             {0.022f, 0.135f, kRope},
             {0.024f, 0.148f, glass},
             {0.022f, 0.18f, glass}},
            1);
  Stopper(b, 0.022f, 0.175f, glass);
  return b.Finish();
}

MeshRef CarboyMesh(Color liquid) {
  MeshBuilder b;
  const Color glass = Empty(liquid);
  Glassware(b,
            {{0.07f, 0, kGold},
             {0.058f, 0.016f, liquid.Shaded(0.7f)},
             {0.1f, 0.052f, liquid.Shaded(0.9f)},
             {0.114f, 0.1f, liquid},
             {0.1f, 0.15f, liquid},
             {0.082f, 0.17f, glass},
             {0.04f, 0.198f, kGold},
             {0.03f, 0.215f, glass},
             {0.028f, 0.24f, glass}},
            3, 12);
  Stopper(b, 0.028f, 0.236f, kGold);
  // The handle is drawn on the +x side and mirrored to the other. Both ends are buried: the lower
  // one is at x = 0.085, where the glass is about 0.091 wide.
  Wire(b, {{0.028f, 0.225f, 0}, {0.075f, 0.235f, 0}, {0.1f, 0.205f, 0}, {0.085f, 0.16f, 0}}, Vec2(0.009f),
       kGold)
      .Mirror();
  return b.Finish();
}

// Squat, iron-bound and horned.
MeshRef BerserkPotionMesh() {
  MeshBuilder b;
  Glassware(b,
            {{0.045f, 0, kRed},
             {0.08f, 0.04f, kIronDark},
             {0.083f, 0.058f, kEmber},
             {0.072f, 0.11f, kEmber},
             {0.03f, 0.14f, kIronDark},
             {0.024f, 0.165f, kIronDark}},
            2);
  Stopper(b, 0.024f, 0.16f, kIron, kRed);
  // The width runs from 0.026 to 0, which brings the horn to a point. Its root at x = 0.055 is
  // hidden in the belly, about 0.074 wide at that height.
  Wire(b, {{0.055f, 0.1f, 0}, {0.1f, 0.125f, 0}, {0.118f, 0.17f, 0}, {0.098f, 0.225f, 0}}, {0.026f, 0}, kBone,
       5)
      .Mirror();
  return b.Finish();
}

// White and gold, in the outline of a shield.
MeshRef PaladinPotionMesh() {
  MeshBuilder b;
  Glassware(b,
            {{0.05f, 0, kGold},
             {0.025f, 0.018f, kSnow},
             {0.075f, 0.07f, kSnow},
             {0.088f, 0.155f, kGold},
             {0.088f, 0.168f, kGold},
             {0.024f, 0.185f, kSnow},
             {0.022f, 0.205f, kSnow}},
            2, 6, 0.5f);
  Stopper(b, 0.02f, 0.2f, kGold, kGold);
  // Emblems are a tenth as thick as they are wide and centred on their place. The gold plate's
  // front is thus at 0.036 + 0.00475 = 0.04075 and the blue one's at 0.04 + 0.00325 = 0.04325,
  // which leaves blue in front with a gold border.
  CutEmblem(b, Emblem::Shield, 0.095f, kGold).Move({0, 0.103f, 0.036f});
  CutEmblem(b, Emblem::Shield, 0.065f, kBlue).Move({0, 0.104f, 0.04f});
  return b.Finish();
}

// A dark pocket flask with a watchful eye.
MeshRef RobberPotionMesh() {
  MeshBuilder b;
  const Color hide = Mix(kSlate, kCharcoal, 0.3f);
  // The courses are stacked through the flask's thickness, and the turn makes that axis point to
  // +z. The raise comes after the turn, and at 0.08 it nearly matches the greatest radius, 0.082,
  // so the rim comes down to the ground.
  Skin(b,
       {{0.05f, -0.03f, hide},
        {0.066f, -0.028f, kSteel},
        {0.082f, -0.012f, kSteel},
        {0.082f, 0.012f, kSteel},
        {0.07f, 0.024f, hide},
        {0.055f, 0.03f, hide}},
       {.sides = 12})
      .Turn({90, 0, 0})
      .Move(kUp * 0.08f);
  b.Rod({0, 0.15f, 0}, {0, 0.185f, 0}, Vec2(0.018f), 6, kIron);
  Stopper(b, 0.018f, 0.18f, kSteel, kPlum);
  // Centred on the flask's front face at z = 0.03, so half of its 0.01 thickness stands out.
  CutEmblem(b, Emblem::Eye, 0.1f, kGold).Glow(kPotionGlow).Move({0, 0.08f, 0.03f});
  return b.Finish();
}

// A square bottle with a key on it.
MeshRef BreakerPotionMesh() {
  MeshBuilder b;
  const Color liquid = Mix(kTeal, kSpirit, 0.15f), glass = Empty(liquid);
  Glassware(b,
            {{0.072f, 0, liquid.Shaded(0.7f)},
             {0.085f, 0.012f, liquid},
             {0.085f, 0.13f, glass},
             {0.085f, 0.145f, glass},
             {0.028f, 0.165f, glass},
             {0.028f, 0.19f, glass}},
            1, 4, 0.7f);
  Stopper(b, 0.022f, 0.185f, kBronze);
  CutEmblem(b, Emblem::Key, 0.105f, kGold).Glow(kPotionGlow).Move({0, 0.07f, 0.043f});
  return b.Finish();
}

// A two-handled clay jar with a sword on it.
MeshRef WarriorPotionMesh() {
  MeshBuilder b;
  const Color clay = Mix(kTile, kOchre, 0.3f);
  Skin(b,
       {{0.045f, 0, kCharcoal},
        {0.03f, 0.018f, clay},
        {0.06f, 0.06f, clay},
        {0.072f, 0.14f, kCharcoal},
        {0.064f, 0.157f, clay},
        {0.028f, 0.178f, clay},
        {0.026f, 0.21f, clay}},
       {.depth = 0.8f});
  Stopper(b, 0.026f, 0.205f, kCharcoal);
  Wire(b, {{0.022f, 0.195f, 0}, {0.075f, 0.205f, 0}, {0.098f, 0.17f, 0}, {0.064f, 0.12f, 0}}, Vec2(0.01f),
       clay)
      .Mirror();
  // Tipped to follow the clay, which swells from 0.06 to 0.072 between heights 0.06 and 0.14; at a
  // depth of 0.8 that is a slope of about 7 degrees.
  CutEmblem(b, Emblem::Sword, 0.095f, kSnow).Turn({6, 0, 0}).Move({0, 0.095f, 0.05f});
  return b.Finish();
}

// A cut crystal under a star.
MeshRef ArchimagePotionMesh() {
  MeshBuilder b;
  Glassware(b,
            {{0.045f, 0, kGold},
             {0.018f, 0.02f, kArcane.Shaded(0.75f)},
             {0.08f, 0.11f, kArcane},
             {0.055f, 0.15f, Empty(kArcane)},
             {0.018f, 0.172f, kGold},
             {0.022f, 0.195f, kGold}},
            2, 6)
      .Glow(2 * kPotionGlow);
  // Takes the place of a stopper. Its centre is 0.02 above the neck's end and half its size is
  // 0.0425, so the lower part reaches down into the neck.
  CutEmblem(b, Emblem::Star, 0.085f, kFlame).Glow().Move(kUp * 0.215f);
  return b.Finish();
}

// A winged drop.
MeshRef RunnerPotionMesh() {
  MeshBuilder b;
  const Color glass = Empty(kFlame);
  Glassware(b,
            {{0.028f, 0, kOchre},
             {0.055f, 0.028f, kFlame},
             {0.056f, 0.065f, kFlame},
             {0.032f, 0.12f, glass},
             {0.016f, 0.16f, glass},
             {0.016f, 0.18f, glass}},
            2);
  Stopper(b, 0.016f, 0.175f, glass);
  CutEmblem(b, Emblem::Wing, 0.09f, kSnow).Turn({0, 0, 12}).Move({0.076f, 0.125f, 0}).Mirror();
  return b.Finish();
}

MeshRef WineMesh() {
  MeshBuilder b;
  const Color glass = Mix(kNeedle, kGreen, 0.3f), wine = Mix(kRed, kPlum, 0.45f);
  // Glassware is used here for its gleam; the Glow(0) at the end takes away the potion glow it
  // also sets.
  Glassware(b,
            {{0.042f, 0, glass},
             {0.048f, 0.01f, glass},
             {0.048f, 0.05f, kParchment},
             {0.048f, 0.14f, glass},
             {0.048f, 0.18f, glass},
             {0.019f, 0.225f, glass},
             {0.017f, 0.27f, wine},
             {0.021f, 0.275f, wine},
             {0.021f, 0.315f, wine}},
            4)
      .Glow(0);
  // Rows of three, two and one on the parchment label. The centres are 0.044 out on a bottle of
  // radius 0.048, so the grapes are partly sunk in it.
  for (const Vec2 grape : {Vec2(-0.016f, 0.112f),
                           {0.016f, 0.112f},
                           {0, 0.114f},
                           {-0.009f, 0.095f},
                           {0.009f, 0.095f},
                           {0, 0.077f}}) {
    b.Blob({grape, 0.044f}, Vec3(0.012f), wine);
  }
  return b.Finish();
}

}  // namespace valley::art
