/*
 * Builds the skinned meshes of the player's arms, and fits a finished bow mesh to the bow's
 * joints. Hands and sleeves are modelled once, as a right arm at rest, by functions that add parts
 * to one shared MeshBuilder and tie each part to a joint. HeroArms picks those functions from
 * tables indexed by enum value. BothArms then mirrors everything built so far and moves the copy
 * to the left arm's joints, so it has to come last.
 */
#include "art/hands/arms.h"

#include <fmt/core.h>

#include <utility>

#include "art/hands/pose.h"
#include "art/items/weapons.h"
#include "art/kit/mesh_builder.h"
#include "art/kit/palette.h"

namespace valley::art::hands {
namespace {

using namespace palette;

constexpr float kUpperArmLength = 0.5f;
constexpr float kFingerPitch = 0.0215f;
constexpr int kFingers = 4;

// fingerRoots also colors the thumb's first bone, and fingertips colors the two outer bones of
// each finger.
struct Glove {
  Color palm, fingerRoots, fingertips;
};

// A stretch of sleeve: its radius at distances behind the wrist.
void Sleeve(MeshBuilder& b, const std::vector<Vec2>& profile, Color color) {
  // The profile is turned about y, so -90 degrees about x lays it along -z, and its second number
  // becomes the distance up the arm from the wrist.
  b.Lathe(profile, 8, color).Turn({-90, 0, 0}).Scale({0.88f, 1, 1}).Move(kWrist).OnJoint(kForearm);
}

// Both edges dip 0.004 under the given radius, which sinks the band's sides into the sleeve below.
// The radius therefore has to be a little above the sleeve's own at that distance, or the band
// disappears inside it.
void Band(MeshBuilder& b, float behindWrist, float width, float radius, Color color) {
  Sleeve(b,
         {{radius - 0.004f, behindWrist - 0.002f},
          {radius, behindWrist},
          {radius + width * 0.08f, behindWrist + width},
          {radius - 0.004f, behindWrist + width + 0.002f}},
         color);
}

void UpperArm(MeshBuilder& b, float radius, Color color) {
  const Vec3 elbow = kWrist - kForward * kForearmLength;
  // The ball is 5% wider than the arm and covers the elbow, where the forearm and the upper arm
  // turn apart. The radius should be close to that of the sleeve's last point, since the two meet
  // here.
  b.Blob(elbow, Vec3(radius * 1.05f), color, 1).OnJoint(kUpperArm);
  b.Rod(elbow, elbow - kForward * kUpperArmLength, {radius, radius * 1.15f}, 8, color).OnJoint(kUpperArm);
}

// One bone of a finger, with rounded ends that keep a bent joint closed.
Shape Phalanx(MeshBuilder& b, Vec3 from, Vec3 to, Vec2 radii, Color color) {
  // The profile starts 0.75 of a radius before the joint and ends as far past the next one, so
  // neighbouring bones overlap. It is first laid along +z, because LookRotation then swings that
  // axis onto the bone.
  const float length = Distance(from, to);
  return b
      .Lathe({{radii[0] * 0.55f, -radii[0] * 0.75f},
              {radii[0], 0},
              {radii[1], length},
              {radii[1] * 0.55f, length + radii[1] * 0.75f}},
             6, color)
      .Turn({90, 0, 0})
      .Place({from, LookRotation(to - from)});
}

// Finger 0 is the top one, next to the thumb, at 1.5 * 0.0215 = 0.03225; finger 3 is as far below
// the middle.
float FingerHeight(int finger) { return (1.5f - finger) * kFingerPitch; }

// Each bone starts where the last one ended. The first two keep the full kFingerBones lengths,
// because the skeleton puts the next joint exactly there; only the last bone may be shortened, and
// for finger 3 it is 0.024 * 0.2 = 0.0048 long.
void Fingers(MeshBuilder& b, const Glove& glove) {
  constexpr float kGirth[kFingers] = {0.0115f, 0.012f, 0.0113f, 0.01f};
  constexpr float kTipShare[kFingers] = {0.8f, 1, 0.8f, 0.2f};
  constexpr float kFan = 0.07f;  // with each bone
  for (int finger = 0; finger < kFingers; ++finger) {
    Vec3 from = kKnuckleLine + kUp * FingerHeight(finger);
    for (int bone = 0; bone < 3; ++bone) {
      const Vec3 to = from + Vec3(0, FingerHeight(finger) * kFan,
                                  kFingerBones[bone] * (bone == 2 ? kTipShare[finger] : 1));
      const Color color = (bone == 0 ? glove.fingerRoots : glove.fingertips).Shaded(finger % 2 ? 0.94f : 1);
      // The radii run on from bone to bone: the first tapers from 1 to 0.93 of the girth, the
      // second from 0.93 to 0.86. Adding the bone's number to kKnuckles relies on the three finger
      // joints being consecutive in ArmJoint.
      Phalanx(b, from, to, kGirth[finger] * Vec2(1 - bone * 0.07f, 0.93f - bone * 0.07f), color)
          .OnJoint(kKnuckles + bone);
      from = to;
    }
  }
  Phalanx(b, kThumbRoot, kThumbKnuckle, {0.02f, 0.0135f}, glove.fingerRoots).OnJoint(kThumb);
  Phalanx(b, kThumbKnuckle, {-0.036f, 0.034f, -0.002f}, {0.013f, 0.011f}, glove.fingertips)
      .OnJoint(kThumbTip);
}

void WholeHand(MeshBuilder& b, const Glove& glove) {
  // A cut is given by its x and z in the hand. The loft is built along y and turned onto z
  // afterwards, hence z in second place.
  const auto cut = [](float x, float z, Vec2 half) { return Ring({x, z, 0}, half, 8); };
  b.Loft({cut(kWrist.x, kWrist.z, {0.023f, 0.03f}), cut(0.027f, -0.05f, {0.023f, 0.043f}),
          cut(0.031f, -0.01f, {0.018f, 0.049f}), cut(0.031f, 0.018f, {0.014f, 0.047f})},
         glove.palm)
      .Turn({90, 0, 0})
      .OnJoint(kHand);
  // Rounds off the palm's end, where the hand turns against the sleeve on the forearm's joint.
  b.Blob(kWrist, {0.027f, 0.032f, 0.03f}, glove.palm, 1).OnJoint(kHand);
  Fingers(b, glove);
}

// Adds the left arm to the right one.
MeshRef BothArms(MeshBuilder& b, const std::string& name) {
  // Mirroring doubles the vertices, with the copies in the second half, and the loop below relies
  // on that order. Adding kLeftArm (9) turns kForearm (1) into 10, the left forearm. The mesh is
  // copied out first because the finished one is const.
  b.All().Mirror();
  Mesh mesh = *b.Finish(name);
  for (size_t i = mesh.vertices.size() / 2; i < mesh.vertices.size(); ++i) mesh.vertices[i].joint += kLeftArm;
  return std::make_shared<const Mesh>(std::move(mesh));
}

constexpr Color kRobberSkin = Mix(kSkin, kSkinDark, 0.3f), kMageSkin = Mix(kSkin, kSkinDark, 0.15f);

// Bare hands, as his card shows them.
void RobberHands(MeshBuilder& b) {
  WholeHand(b, {kRobberSkin, kRobberSkin, kRobberSkin});
  Sleeve(b, {{0.029f, 0}, {0.032f, 0.04f}}, kRobberSkin);
}

// Leather gloves.
void PaladinHands(MeshBuilder& b) {
  const Color hide = kLeather.Shaded(0.9f);
  WholeHand(b, {hide, kLeather, kLeather});
  Sleeve(b, {{0.032f, 0}, {0.036f, 0.035f}}, hide);
}

// Bare hands and a ring.
void MageHands(MeshBuilder& b) {
  WholeHand(b, {kMageSkin, kMageSkin, kMageSkin});
  // The ring sits 0.022 along the first bone of the top finger, which is 0.042 long, so it hangs
  // on kKnuckles and follows that bone.
  const Vec3 ring = kKnuckleLine + Vec3(0, FingerHeight(0), 0.022f);
  b.Rod(ring, ring + kForward * 0.008f, Vec2(0.0135f), 6, kGold).OnJoint(kKnuckles);
  b.Blob(ring + Vec3(0.013f, 0.002f, 0.004f), Vec3(0.007f), kSpirit).Glow().OnJoint(kKnuckles);
  Sleeve(b, {{0.029f, 0}, {0.032f, 0.04f}}, kMageSkin);
}

// Plated gauntlets with flared, gilt cuffs.
void Gauntlets(MeshBuilder& b) {
  const Color plate = Mix(kSteel, kIron, 0.25f), hide = kLeather.Shaded(0.8f);
  WholeHand(b, {hide, plate, Mix(kSteel, kIron, 0.55f)});
  // The plates are stepped by 0.027 but are 0.032 deep, so each overlaps the next. They get lower
  // towards the wrist: 0.096, 0.087, 0.078.
  for (int lame = 0; lame < 3; ++lame) {
    b.BevelBox({0.024f, 0.096f - lame * 0.009f, 0.032f}, 0.008f, lame == 0 ? kGold : plate,
               {0.041f, 0, 0.002f - lame * 0.027f})
        .OnJoint(kHand);
  }
  // The cuff reaches 0.085 up the arm. SoldierSleeves starts at 0.08 with a smaller radius, inside
  // the flare, so these two have to be changed together.
  Sleeve(b, {{0.036f, -0.004f}, {0.035f, 0.02f}, {0.054f, 0.085f}}, plate);
  Band(b, 0.08f, 0.01f, 0.056f, kGold);
}

// Strapped leather bracers over dark sleeves.
void RobberSleeves(MeshBuilder& b) {
  const Color cloth = kCharcoal.Shaded(1.3f);
  Sleeve(b, {{0.036f, 0.03f}, {0.043f, 0.08f}, {0.052f, 0.15f}}, kLeather);
  for (const float at : {0.04f, 0.1f}) {
    // Follows the leather's widening and stays above it: 0.043 for the strap at 0.04, and 0.049
    // for the one at 0.1.
    const float radius = 0.039f + at * 0.1f;
    Band(b, at, 0.016f, radius, kWoodDark);
    b.BevelBox({0.02f, 0.008f, 0.024f}, 0.002f, kBronze, kWrist + Vec3(0, radius - 0.002f, -at - 0.008f))
        .OnJoint(kForearm);
  }
  // The cloth starts inside the leather, at 0.145 with radius 0.047, before the leather ends at
  // 0.15, so no gap shows between them.
  Sleeve(b, {{0.047f, 0.145f}, {0.06f, 0.17f}, {0.056f, 0.22f}, {0.06f, kForearmLength}}, cloth);
  UpperArm(b, 0.06f, cloth);
}

// Leather bracers under the Order's teal.
void PaladinSleeves(MeshBuilder& b) {
  Sleeve(b, {{0.037f, 0.03f}, {0.042f, 0.09f}, {0.05f, 0.16f}}, kLeather);
  Band(b, 0.035f, 0.01f, 0.04f, kLeather.Shaded(0.75f));
  Sleeve(b, {{0.047f, 0.15f}, {0.06f, 0.18f}, {0.058f, 0.22f}, {0.062f, kForearmLength}}, kTeal);
  UpperArm(b, 0.062f, kTeal);
}

// Wide, gold-hemmed sleeves over linen.
void MageSleeves(MeshBuilder& b) {
  Sleeve(b, {{0.035f, 0.022f}, {0.039f, 0.07f}}, kLinen);
  // This profile runs almost straight outward, from 0.04 at the linen to 0.058 near the hem, and
  // closes the wide sleeve's mouth with a dark lining. The gold band below hides its rim.
  Sleeve(b, {{0.04f, 0.064f}, {0.058f, 0.06f}}, kPlum.Shaded(0.5f));
  Band(b, 0.056f, 0.018f, 0.062f, kGold);
  Sleeve(b, {{0.061f, 0.07f}, {0.063f, 0.13f}, {0.057f, 0.19f}, {0.063f, kForearmLength}}, kPlum);
  Band(b, 0.088f, 0.005f, 0.0635f, kGold);
  UpperArm(b, 0.063f, kPlum);
}

// The quilted linen of the militia's jacket, edged with leather.
void MilitiaSleeves(MeshBuilder& b) {
  constexpr Color kCloth = Mix(kRope, kOchre, 0.25f);
  Sleeve(b, {{0.035f, 0.03f}, {0.046f, 0.1f}, {0.056f, 0.2f}, {0.06f, kForearmLength}}, kCloth);
  Band(b, 0.028f, 0.008f, 0.036f, kLeather);
  // Each radius is about 0.001 above the cloth at its distance: at 0.1 the cloth measures 0.046
  // and the seam 0.047. The first entry names its type because bare braces alone would give the
  // list no element type.
  for (const auto& [at, radius] :
       {std::pair{0.06f, 0.041f}, {0.1f, 0.047f}, {0.14f, 0.051f}, {0.18f, 0.055f}})
    Band(b, at, 0.005f, radius, kCloth.Shaded(0.8f));
  UpperArm(b, 0.062f, kCloth);
}

// Mail down to the wrist, edged with leather.
void IronSleeves(MeshBuilder& b) {
  // The widening approximates the mail's own slope, (0.05 - 0.036) / (0.15 - 0.03) = 0.117, so the
  // rings lie just over it all the way.
  constexpr float kWristRadius = 0.036f, kWidening = 0.12f;  // a unit of radius for each unit up the arm
  Sleeve(b, {{kWristRadius, 0.03f}, {0.05f, 0.15f}, {0.06f, kForearmLength}}, kIron);
  for (int ring = 0; ring < 6; ++ring) {
    const float at = 0.04f + ring * 0.02f;
    Band(b, at, 0.01f, kWristRadius + 0.001f + (at - 0.03f) * kWidening,
         kIron.Shaded(ring % 2 ? 0.82f : 1.1f));
  }
  Band(b, 0.028f, 0.008f, 0.037f, kLeather);
  UpperArm(b, 0.062f, kIron);
}

// Steel vambraces edged with bronze, over red sleeves.
void CavalrySleeves(MeshBuilder& b) {
  const Color sleeve = kRed.Shaded(0.8f);
  Sleeve(b, {{0.038f, 0.03f}, {0.045f, 0.06f}, {0.05f, 0.16f}}, kSteel);
  Band(b, 0.03f, 0.01f, 0.039f, kBronze);
  // Covers the seam at 0.16, where the red sleeve comes out from under the steel.
  Band(b, 0.155f, 0.01f, 0.051f, kBronze);
  Sleeve(b, {{0.048f, 0.16f}, {0.058f, 0.19f}, {0.06f, kForearmLength}}, sleeve);
  UpperArm(b, 0.062f, sleeve);
}

// Plate up the forearm, ringed with gold.
void SoldierSleeves(MeshBuilder& b) {
  const Color plate = Mix(kSteel, kIron, 0.25f).Shaded(0.9f);
  Sleeve(b, {{0.044f, 0.08f}, {0.054f, 0.2f}}, plate);
  Band(b, 0.19f, 0.016f, 0.057f, kGold);
  Sleeve(b, {{0.054f, 0.2f}, {0.064f, 0.23f}, {0.062f, kForearmLength}}, Mix(kSteel, kIron, 0.5f));
  UpperArm(b, 0.062f, Mix(kSteel, kIron, 0.5f));
}

// Entries of kHeroes stand in the order of the Hero enum, which HeroArms uses as the index.
struct HeroParts {
  const char* name;
  void (*hands)(MeshBuilder&);
  void (*sleeves)(MeshBuilder&);
};

constexpr HeroParts kHeroes[] = {
    {"Robber", RobberHands, RobberSleeves},
    {"Paladin", PaladinHands, PaladinSleeves},
    {"Mage", MageHands, MageSleeves},
};

// The order is that of Sleeves without Own, so an entry's index is its enum value less one:
// Cavalry is 3 and finds entry 2.
struct ArmorParts {
  const char* name;
  void (*sleeves)(MeshBuilder&);
};

constexpr ArmorParts kArmors[] = {{"militia", MilitiaSleeves},
                                  {"iron", IronSleeves},
                                  {"cavalry", CavalrySleeves},
                                  {"soldier", SoldierSleeves}};

}  // namespace

MeshRef HeroArms(Hero hero, Sleeves sleeves) {
  const HeroParts& parts = kHeroes[static_cast<int>(hero)];
  MeshBuilder b;
  sleeves == Sleeves::Soldier ? Gauntlets(b) : parts.hands(b);
  // Own has to return here, because its value 0 would give index -1 in the armor table.
  if (sleeves == Sleeves::Own) {
    parts.sleeves(b);
    return BothArms(b, fmt::format("{}'s arms", parts.name));
  }
  const ArmorParts& armor = kArmors[static_cast<int>(sleeves) - 1];
  armor.sleeves(b);
  return BothArms(b, fmt::format("{}'s arms in {} armor", parts.name, armor.name));
}

// Expects the grip at the origin and the string towards -x. Height decides first: beyond kLimbRoot
// up or down a vertex bends with its limb, the string's ends included. Between the limbs, whatever
// is more than half of kBowBrace behind the grip follows the nock, and the rest stays in the left
// hand. The given bow is left unchanged.
MeshRef JointedBow(const Mesh& bow) {
  Mesh jointed = bow;
  for (Vertex& vertex : jointed.vertices) {
    const Vec3 at = vertex.position;
    const int nearGrip = at.x < -kBowBrace / 2 ? kNock : kLeftArm + kHeld;
    vertex.joint = static_cast<uint8_t>(at.y > kLimbRoot    ? kUpperLimb
                                        : at.y < -kLimbRoot ? kLowerLimb
                                                            : nearGrip);
  }
  return std::make_shared<const Mesh>(std::move(jointed));
}

}  // namespace valley::art::hands
