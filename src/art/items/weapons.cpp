/*
 * Models the hand weapons and the arrow out of a few shared parts. Each public function fills a
 * MeshBuilder of its own, directly or through a pattern that several swords share, and finishes it
 * under a name. Parts are mostly shaped round the origin, then turned, and moved into place last.
 * The fist is at the origin, so blades and guards are measured up from kGuardHeight and pommels
 * down from the end of the grip. Bows are made as an upper half and its reflection.
 */
#include "art/items/weapons.h"

#include <cmath>

#include "art/items/smithing.h"
#include "art/kit/mesh_builder.h"
#include "art/kit/palette.h"

namespace valley::art {
namespace {

using namespace palette;

constexpr float kGuardHeight = 0.065f;                      // just above the fist
// How far a grip reaches down from the origin; patterns take it as a positive length and negate
// it.
constexpr float kOneHandGrip = 0.07f, kTwoHandGrip = 0.2f;  // below the origin
// From the middle plane to the ridge, so a blade is twice as thick as this.
constexpr float kBladeThickness = 0.005f;

// Of a blade, at one height above its guard.
struct Section {
  // Counted from kGuardHeight, not from the origin.
  float height;
  // Zero brings both edges together in a point.
  float halfWidth;
  float sweep = 0;  // towards +x
};

// A dark spine between two ground edges.
Shape Blade(MeshBuilder& b, const std::vector<Section>& sections, Color spine, Color edge, float spineShare) {
  const auto strip = [&](float fromShare, float toShare, float toThickness, Color color) {
    const auto corner = [](const Section& at, float share, float thickness) {
      // Below a half width of 0.0125 the thickness shrinks in proportion, so that a blade which
      // narrows to zero also closes in z at its tip.
      return Vec3(at.sweep + at.halfWidth * share, kGuardHeight + at.height,
                  -thickness * std::min(1.f, at.halfWidth * 80));
    };
    for (size_t i = 1; i < sections.size(); ++i) {
      const Section &low = sections[i - 1], &high = sections[i];
      const std::vector<Vec3> face{corner(low, fromShare, kBladeThickness),
                                   corner(high, fromShare, kBladeThickness),
                                   corner(high, toShare, toThickness), corner(low, toShare, toThickness)};
      // A strip that runs towards -x would have its corners in the opposite order, so they are
      // reversed to keep all four strips facing the same way. Those strips are also a little
      // darker, which sets off the two slopes of each ridge.
      if (toShare > fromShare) {
        b.Face(face, color);
      } else {
        b.Face({face.rbegin(), face.rend()}, color.Shaded(0.9f));
      }
    }
  };
  return b.Group([&] {
    b.Group([&] {
       for (const float side : {-1.f, 1.f}) {
         strip(side * spineShare, side, 0, edge);
         // Here the strip runs inwards, from the ridge to the middle line.
         strip(side * spineShare, 0, kBladeThickness * 0.4f, spine);
       }
     })
        .Copy()
        .Scale({1, 1, -1});
  });
}

Shape Collar(MeshBuilder& b, float height, float radius, Color color) {
  return b
      .Lathe({{radius * 0.8f, -0.01f}, {radius, -0.004f}, {radius, 0.004f}, {radius * 0.8f, 0.01f}}, 6, color)
      .Move(kUp * height);
}

// A square bar through `path`, which gives x, y and the bar's half thickness.
Shape BentBar(MeshBuilder& b, const std::vector<Vec3>& path, float flatness, int sides, Color color) {
  std::vector<std::vector<Vec3>> rings;
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec3 along = path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0];
    // The angle that takes +y onto the path: a stretch straight towards +x gives -90 degrees.
    const Quat turn = FromEuler({0, 0, glm::degrees(std::atan2(-along.x, along.y))});
    rings.push_back(Ring(Vec3(0), {path[i].z, path[i].z * flatness}, sides));
    for (Vec3& corner : rings.back()) corner = turn * corner + Vec3(path[i].x, path[i].y, 0);
  }
  return b.Loft(rings, color);
}

// Two arms that reach `span` out from the blade's foot and end `rise` higher, and `flare` times as thick.
void Crossguard(MeshBuilder& b, float span, float rise, float flare, Color color) {
  constexpr float kHalf = 0.009f;
  b.Group([&] {
     BentBar(b,
             {{0, 0, kHalf * 1.3f},
              {span * 0.5f, rise * 0.2f, kHalf},
              {span * 0.9f, rise * 0.8f, kHalf * flare},
              {span, rise, kHalf * flare * 0.5f}},
             1.2f, 6, color)
         .Mirror();
     b.BevelBox({0.046f, 0.026f, 0.032f}, 0.006f, color);
   }).Move(kUp * kGuardHeight);
}

// The lathe turns about y, so the stone is laid over to point along z. It reaches 0.023 to either
// side, 0.007 beyond the guard's block, and so shows on both faces of the weapon.
void Jewel(MeshBuilder& b, float height, float size, Color color, float glow = 0.3f) {
  b.Lathe({{0, -0.023f}, {size, -0.015f}, {size, 0.015f}, {0, 0.023f}}, 6, color)
      .Turn({90, 0, 0})
      .Move(kUp * height)
      .Glow(glow);
}

// A flat disc on the end of a grip.
void WheelPommel(MeshBuilder& b, float height, float radius, Color color) {
  b.Lathe({{radius * 0.6f, -0.015f}, {radius, -0.007f}, {radius, 0.007f}, {radius * 0.6f, 0.015f}}, 8, color)
      .Turn({90, 0, 0})
      .Move(kUp * height);
}

// A village smith's falchion: one broad, clipped blade and a cord grip.
MeshRef MilitiaPattern(const char* name, float length, float width, float grip) {
  MeshBuilder b;
  Blade(b,
        {{0, width * 0.65f},
         {length * 0.4f, width * 0.75f, 0.004f},
         {length * 0.8f, width * 1.1f, 0.006f},
         {length * 0.92f, width * 0.75f, -width * 0.3f},
         {length, 0, -width * 1.2f}},
        Mix(kIron, kRust, 0.15f).Shaded(0.85f), Mix(kIron, kSteel, 0.55f), 0.6f);
  b.BevelBox({width * 3, 0.018f, 0.03f}, 0.004f, Mix(kIronDark, kRust, 0.4f), kUp * kGuardHeight);
  // The cord runs up to the middle of the guard, which hides its upper end.
  Wrap(b, -grip, kGuardHeight, kRope);
  b.Lathe({{0.012f, -0.028f}, {0.022f, -0.018f}, {0.018f, 0}}, 6, kWoodDark).Move(-kUp * grip);
  return b.Finish(name);
}

// Plain and straight, with a cross and a wheel.
MeshRef IronPattern(const char* name, float length, float width, float grip) {
  MeshBuilder b;
  Blade(b, {{0, width}, {length * 0.5f, width * 0.92f}, {length * 0.9f, width * 0.78f}, {length, 0}}, kIron,
        Mix(kIron, kSteel, 0.8f), 0.4f);
  Crossguard(b, width * 3.6f, 0, 1.2f, kIron.Shaded(0.8f));
  Wrap(b, -grip, kGuardHeight, kLeather);
  WheelPommel(b, -grip - 0.02f, 0.028f, kIron.Shaded(0.8f));
  return b.Finish(name);
}

// An armourer's work: a bright waisted blade, swept brass arms and a garnet.
MeshRef SoldierPattern(const char* name, float length, float width, float grip) {
  MeshBuilder b;
  Blade(b,
        {{0, width * 0.85f},
         {length * 0.1f, width * 0.8f},
         {length * 0.125f, width * 1.3f},
         {length * 0.16f, width * 0.95f},
         {length * 0.55f, width * 0.88f},
         {length * 0.86f, width * 0.72f},
         {length, 0}},
        Mix(kSlate, kSteel, 0.4f), kSteel.Shaded(1.1f), 0.3f);
  const Color brass = Mix(kBronze, kGold, 0.6f);
  Crossguard(b, width * 3.7f, 0.04f, 1.4f, brass);
  Jewel(b, kGuardHeight, 0.01f, kRed);
  Wrap(b, -grip, kGuardHeight, kRed.Shaded(0.65f));
  // Covers the seam between the grip's end and the pommel, whose top lies 0.008 below it.
  Collar(b, -grip, 0.02f, brass);
  b.Lathe({{0, -0.058f}, {0.026f, -0.034f}, {0.012f, -0.008f}}, 6, brass).Move(-kUp * grip);
  return b.Finish(name);
}

// A wedge from the haft's `eye` out to a curved edge; both are given from below.
Shape AxeBit(MeshBuilder& b, const std::vector<Vec2>& edge, Vec2 eye, Color color) {
  const auto ring = [&](float out, float spread, float thickness) {
    std::vector<Vec3> front, back;
    for (size_t i = 0; i < edge.size(); ++i) {
      const float atEye = glm::mix(eye[0], eye[1], i / (edge.size() - 1.f));
      // For the Waraxe's lowest corner, out 0.84 and spread 0.85 give x = 0.115 * 0.84 = 0.097 and
      // y = 0.385 - 0.115 * 0.85 = 0.287.
      const Vec2 at{edge[i].x * out, glm::mix(atEye, edge[i].y, spread)};
      front.push_back({at, -thickness});
      // Inserted at the front, so the far side is walked backwards and the two halves join into
      // one loop.
      back.insert(back.begin(), {at, thickness});
    }
    front.insert(front.end(), back.begin(), back.end());
    return front;
  };
  return b.Group([&] {
    b.Loft({ring(0, 0, 0.016f), ring(0.35f, 0.03f, 0.011f), ring(0.62f, 0.4f, 0.008f),
            ring(0.84f, 0.85f, 0.006f)},
           color);
    // Starts on the very ring where the iron ends, so there is no gap, and thins to zero at the
    // cutting edge.
    b.Loft({ring(0.84f, 0.85f, 0.006f), ring(1, 1, 0)}, kSteel);
  });
}

// The wrapping is a little wider than the wood so as to cover it, and the collar hides its upper
// end at 0.075.
void Haft(MeshBuilder& b, float grip, float top, Color wood) {
  b.Lathe({{0.021f, -grip - 0.03f}, {0.015f, -grip}, {0.015f, 0.06f}, {0.018f, top}}, 6, wood);
  Wrap(b, -grip, 0.075f, kLeather.Shaded(0.75f), 0.017f);
  Collar(b, 0.08f, 0.02f, kIronDark);
}

// `limb` is the upper one, from the grip to where the string is tied.
void StrungLimbs(MeshBuilder& b, const std::vector<Vec3>& limb, Color wood, Color tips, Color grip) {
  const Vec3 tip{limb.back().x, limb.back().y, 0};
  const Vec3 beyond = Normalized(tip - Vec3(Vec2(limb[limb.size() - 2]), 0));
  b.Group([&] {
     BentBar(b, limb, 1.25f, 6, wood);
     b.Rod(tip - beyond * 0.025f, tip + beyond * 0.035f, {0.011f, 0.004f}, 5, tips);
     // Half the string. Its reflection meets it at y = 0, which gives the string the corners there
     // by which it is drawn.
     b.Rod({-kBowBrace, 0, 0}, tip, Vec2(0.0018f), 3, kLinen);
   })
      .Copy()
      .Scale({1, -1, 1});
  // Stays outside the group, as the grip already spans both halves and must not be doubled.
  Wrap(b, -0.055f, 0.055f, grip, 0.019f);
}

// The same binding on both limbs.
void Bindings(MeshBuilder& b, Vec2 at, float lean, float radius, Color color) {
  Collar(b, 0, radius, color).Turn({0, 0, lean}).Move({at, 0}).Copy().Scale({1, -1, 1});
}

}  // namespace

MeshRef Dagger() {
  MeshBuilder b;
  // The negative sweep of the last two sections curves the point towards -x.
  Blade(b,
        {{0, 0.017f}, {0.04f, 0.015f}, {0.13f, 0.023f, 0.002f}, {0.2f, 0.016f, -0.003f}, {0.27f, 0, -0.016f}},
        kIron, kSteel, 0.3f);
  Crossguard(b, 0.048f, 0.014f, 0.8f, kBronze);
  Wrap(b, -0.06f, kGuardHeight, Mix(kCharcoal, kLeather, 0.4f));
  b.Blob({0, -0.072f, 0}, Vec3(0.02f), kBronze);
  return b.Finish("Dagger");
}

MeshRef MilitiaSword() { return MilitiaPattern("Militia sword", 0.56f, 0.032f, kOneHandGrip); }
MeshRef IronSword() { return IronPattern("Iron sword", 0.66f, 0.027f, kOneHandGrip); }
MeshRef SoldierSword() { return SoldierPattern("Soldier sword", 0.72f, 0.028f, kOneHandGrip); }
// The big swords are not scaled copies: length, width and grip are each given anew.
MeshRef BigMilitiaSword() { return MilitiaPattern("Big militia sword", 0.88f, 0.045f, kTwoHandGrip); }
MeshRef BigIronSword() { return IronPattern("Big iron sword", 0.98f, 0.038f, kTwoHandGrip); }
MeshRef BigSoldierSword() { return SoldierPattern("Big soldier sword", 1.06f, 0.039f, kTwoHandGrip); }

// A leaf of light between golden wings.
MeshRef ArtelitSword() {
  MeshBuilder b;
  Blade(b, {{0, 0.034f}, {0.06f, 0.026f}, {0.25f, 0.025f}, {0.58f, 0.037f}, {0.7f, 0.026f}, {0.8f, 0}},
        kSpirit.Shaded(0.9f), kSnow, 0.36f)
      .Glow(0.7f);
  // Five runes stand from y = 0.19 to 0.45. At 0.012 they are thicker than the blade's 0.01, so
  // they show on both faces.
  for (int rune = 0; rune < 5; ++rune) {
    Symmetric(b, {{0, -0.018f}, {0.007f, 0}, {0, 0.018f}}, 0.012f, kFlame)
        .Move(kUp * (0.19f + rune * 0.065f))
        .Glow();
  }
  // Each feather is shorter and lower than the last: the spans are 0.125, 0.103 and 0.081, and the
  // rises 0.075, 0.035 and -0.005, so the third droops slightly.
  for (int feather = 0; feather < 3; ++feather) {
    const float span = 0.125f - feather * 0.022f, rise = 0.075f - feather * 0.04f;
    BentBar(b, {{0, 0, 0.012f}, {span * 0.6f, rise * 0.3f, 0.014f}, {span, rise, 0.001f}}, 0.8f, 6,
            kGold.Shaded(1 - feather * 0.08f))
        .Move(kUp * (kGuardHeight + 0.01f))
        .Glow(0.25f)
        .Mirror();
  }
  Symmetric(b, {{0, -0.02f}, {0.03f, 0.01f}, {0, 0.075f}}, 0.03f, kGold).Move(kUp * kGuardHeight).Glow(0.25f);
  Jewel(b, kGuardHeight + 0.015f, 0.014f, kSpirit, 1);
  Wrap(b, -kOneHandGrip, kGuardHeight, kMarble);
  WheelPommel(b, -kOneHandGrip - 0.022f, 0.028f, kGold);
  Jewel(b, -kOneHandGrip - 0.022f, 0.011f, kSpirit, 1);
  return b.Finish("Artelit sword");
}

// A bearded bit with a spike behind it.
MeshRef Waraxe() {
  MeshBuilder b;
  Haft(b, 0.08f, 0.47f, kWood);
  // The edge reaches much further below the eye than above it, which makes the beard.
  AxeBit(b, {{0.115f, 0.27f}, {0.148f, 0.325f}, {0.162f, 0.385f}, {0.16f, 0.44f}, {0.148f, 0.485f}},
         {0.385f, 0.44f}, kIron);
  // The socket spans y from about 0.375 to 0.45 and so hides the bit's root and the spike's.
  b.BevelBox({0.05f, 0.075f, 0.044f}, 0.008f, kIron.Shaded(0.8f), {0, 0.412f, 0});
  b.Rod({-0.02f, 0.412f, 0}, {-0.085f, 0.4f, 0}, {0.022f, 0}, 4, kIron);
  Wrap(b, 0.325f, 0.375f, kRed.Shaded(0.8f), 0.019f);
  return b.Finish("Waraxe");
}

// Two half moons and a point.
MeshRef BigWaraxe() {
  MeshBuilder b;
  Haft(b, kTwoHandGrip + 0.03f, 0.7f, kWoodDark.Shaded(1.2f));
  // Edge and eye are both centred on y = 0.61, as is the socket below, so the head is even above
  // and below.
  AxeBit(b, {{0.15f, 0.45f}, {0.195f, 0.52f}, {0.212f, 0.61f}, {0.195f, 0.7f}, {0.15f, 0.77f}},
         {0.565f, 0.655f}, kIron.Shaded(0.85f))
      .Mirror();
  b.BevelBox({0.056f, 0.12f, 0.048f}, 0.01f, kIronDark, {0, 0.61f, 0});
  // The upper two collars sit against the ends of the socket.
  for (const float height : {0.33f, 0.54f, 0.68f}) Collar(b, height, 0.026f, kBronze);
  b.Lathe({{0.012f, 0.68f}, {0.022f, 0.72f}, {0, 0.83f}}, 4, kSteel);
  return b.Finish("Big waraxe");
}

// One bent stave.
MeshRef Bow() {
  MeshBuilder b;
  StrungLimbs(b,
              {{0, 0, 0.015f},
               {-0.006f, 0.12f, 0.014f},
               {-0.034f, 0.25f, 0.012f},
               {-0.082f, 0.38f, 0.01f},
               {-kBowBrace, 0.5f, 0.007f}},
              kWoodPale.Shaded(0.9f), kWood, kRope);
  return b.Finish("Bow");
}

// A longbow, bound in the village's colour.
MeshRef MilitiaBow() {
  MeshBuilder b;
  StrungLimbs(b,
              {{0, 0, 0.016f},
               {0.008f, 0.12f, 0.016f},
               {0, 0.24f, 0.014f},
               {-0.04f, 0.38f, 0.012f},
               {-0.1f, 0.5f, 0.01f},
               {-kBowBrace, 0.6f, 0.008f}},
              kWood, kBone, kLeather);
  Bindings(b, {0.008f, 0.12f}, 0, 0.023f, kVillage);
  // The limb passes here from (0.008, 0.12) to (-0.04, 0.38), a lean of about 10 degrees.
  Bindings(b, {0, 0.24f}, 10, 0.021f, kVillage);
  return b.Finish("Militia bow");
}

// A dark recurve with gilt fittings.
MeshRef ProfessionalBow() {
  MeshBuilder b;
  StrungLimbs(b,
              {{0, 0, 0.016f},
               {0.004f, 0.08f, 0.017f},
               {0.036f, 0.17f, 0.018f},
               {0.026f, 0.27f, 0.015f},
               {-0.04f, 0.38f, 0.012f},
               {-0.12f, 0.47f, 0.01f},
               {-0.148f, 0.53f, 0.009f},
               {-0.138f, 0.59f, 0.008f}},
              Mix(kWoodDark, kRed, 0.25f), kGold, kCharcoal);
  Bindings(b, {0.002f, 0.066f}, 0, 0.024f, kGold);
  // Between its neighbouring points the limb leans 0.076 in 0.21, about 20 degrees.
  Bindings(b, {0.026f, 0.27f}, 20, 0.022f, kGold);
  b.Rod({0.034f, 0.16f, 0}, {0.085f, 0.235f, 0}, {0.016f, 0}, 4, kBone).Copy().Scale({1, -1, 1});
  return b.Finish("Professional bow");
}

// Built upright with its middle at the origin, like the other weapons, and laid along +z at the
// end.
MeshRef ArrowMesh() {
  constexpr float kHalf = kArrowLength / 2;
  MeshBuilder b;
  b.Rod(-kUp * kHalf, kUp * (kHalf - 0.05f), Vec2(0.005f), 5, kWoodPale);
  // The head's profile has its point at 0, so moving it up by half the length puts the tip exactly
  // there. Its base lies below the shaft's end, which it swallows. The turn must come before the
  // flattening, which acts along fixed axes.
  b.Lathe({{0.005f, -0.075f}, {0.021f, -0.055f}, {0, 0}}, 4, kSteel)
      .Turn({0, 45, 0})
      .Scale({1, 1, 0.4f})
      .Move(kUp * kHalf);
  // Three single sheets, 120 degrees apart, each of which must be visible from both sides. One
  // differs in colour.
  for (int vane = 0; vane < 3; ++vane) {
    b.Face({{0, 0.03f, 0}, {0.019f, 0.02f, 0}, {0.017f, 0.08f, 0}, {0, 0.125f, 0}}, vane == 0 ? kLinen : kRed)
        .TwoSided()
        .Turn({0, 120.f * vane, 0})
        .Move(-kUp * kHalf);
  }
  // Has to stay last, as it turns everything drawn so far from +y to +z.
  b.All().Turn({90, 0, 0});
  return b.Finish("Arrow_Regular Instance");
}

}  // namespace valley::art
