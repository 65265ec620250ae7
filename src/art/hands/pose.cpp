/*
 * Works out where each joint of both arms and the bow is for a given Pose. Solve places the left
 * arm first, then the bow that hangs from it, and then the right arm, whose hand may be pulled to
 * the bow's string. Both arms go through PlaceArm as right arms, and the left one is mirrored
 * afterwards. The swing and shift of the whole pose come last.
 */
#include "art/hands/pose.h"

#include <algorithm>
#include <span>

#include "art/items/weapons.h"

namespace valley::art::hands {
namespace {

using Places = std::array<Transform, kJointCount>;

// Both lie out of sight, so that an arm always leaves the picture before it ends.
const Vec3 kElbowGoal{0.4f, -0.48f, 0.08f}, kShoulderGoal{0.34f, -0.5f, -0.3f};
// Moves the elbow's goal for each unit of Hand::flare. A flare of 0.5 takes it from {0.4, -0.48,
// 0.08} to {0.55, -0.28, 0.13}: outward, up and a little forward.
const Vec3 kFlare{0.3f, 0.4f, 0.1f};
// The forearm's direction is 0.3 the hand's own and 0.7 the line from the elbow's goal.
constexpr float kWristStiffness = 0.3f;
constexpr float kGripGive = 0.22f;  // the share of a forward tip that the haft takes inside the fist

constexpr float kHandsApart = 0.108f;
constexpr float kDrawLength = 0.3f, kLimbBend = 13;
const Vec3 kArrowRest{0, 0.058f, -0.02f};         // on the bow, over the fist
const Vec3 kStringHook{0.014f, -0.024f, -0.04f};  // from the nock to the hand that draws it
const Vec3 kOverPalm{-0.075f, 0, 0.005f};

// Reflects across the plane x = 0. Turns about x stay as they are and those about y and z reverse,
// so a yaw of 30 becomes -30.
Vec3 Mirrored(Vec3 point) { return {-point.x, point.y, point.z}; }
Transform Mirrored(const Transform& place) {
  const Quat turn = place.rotation;
  return {Mirrored(place.position), Quat(turn.w, turn.x, -turn.y, -turn.z)};
}

// Joints are listed in the order of ArmJoint and then BowJoint, because the enums serve as
// indices. The left arm repeats the right one with parents shifted by kLeftArm: its mid fingers
// hang from 3 + 9 = 12. A hand has no parent and stays a root.
Skeleton MakeSkeleton() {
  const Joint arm[] = {{"Hand"},
                       {"Forearm", kHand, kWrist},
                       {"UpperArm", kForearm, -kForward * kForearmLength},
                       {"Knuckles", kHand, kKnuckleLine},
                       {"MidFingers", kKnuckles, kForward * kFingerBones[0]},
                       {"Fingertips", kMidFingers, kForward * kFingerBones[1]},
                       {"Thumb", kHand, kThumbRoot},
                       {"ThumbTip", kThumb, kThumbKnuckle - kThumbRoot},
                       {"Held", kHand}};
  Skeleton skeleton;
  for (const Joint& joint : arm) skeleton.push_back({"Right" + joint.name, joint.parent, joint.offset});
  for (const Joint& joint : arm) {
    skeleton.push_back(
        {"Left" + joint.name, joint.parent < 0 ? -1 : kLeftArm + joint.parent, Mirrored(joint.offset)});
  }
  skeleton.insert(skeleton.end(), {{"Nock", kLeftArm + kHeld, -kRight * kBowBrace},
                                   {"UpperLimb", kLeftArm + kHeld, kUp * kLimbRoot},
                                   {"LowerLimb", kLeftArm + kHeld, -kUp * kLimbRoot}});
  return skeleton;
}

// Reads the parent's place, so the parent has to be placed before. Within an arm's span the right
// arm's indices are used for the left arm too; the bow's joints need the full array.
void Carry(std::span<Transform> places, int joint, Vec3 euler, Vec3 shift = Vec3(0)) {
  const Joint& rest = ArmsSkeleton()[joint];
  places[joint] = places[rest.parent] * Transform{rest.offset + shift, FromEuler(euler)};
}

Transform GripOf(const Hand& hand) {
  // The rightmost turn acts first: the knuckles turn about the upright haft, then it tips forward,
  // then it leans.
  return {hand.at, FromEuler({0, 0, hand.aim.z}) * FromEuler({hand.aim.x, 0, 0}) * Yaw(hand.aim.y)};
}

void PlaceArm(std::span<Transform> arm, const Hand& hand) {
  arm[kHeld] = GripOf(hand);
  // The held thing takes the full aim, while the hand follows only 78% of a forward tip: for 50
  // degrees the hand tips 39. Backward tips are followed in full.
  arm[kHand] = GripOf({hand.at, hand.aim - kRight * kGripGive * std::max(0.f, hand.aim.x)});

  const Quat turn = arm[kHand].rotation;
  const Vec3 wrist = arm[kHand].Apply(kWrist);
  // The goals give only directions. The elbow is then set exactly kForearmLength behind the wrist,
  // so the arm doesn't stretch however far the hand reaches.
  const Vec3 fromElbow = Normalized(wrist - kElbowGoal - kFlare * hand.flare);
  arm[kForearm] = {wrist, LookRotation(glm::mix(fromElbow, turn * kForward, kWristStiffness), turn * kUp)};
  const Vec3 elbow = arm[kForearm].Apply(-kForward * kForearmLength);
  arm[kUpperArm] = {elbow, LookRotation(elbow - kShoulderGoal, arm[kForearm].rotation * kUp)};

  // A negative open carries on past the closed fist: at kClenched the knuckles bend to -72 - 0.3 *
  // 76 = -94.8 degrees.
  const auto curl = [&](int joint, Vec3 closed, Vec3 open) {
    Carry(arm, joint, glm::mix(closed, open, hand.open));
  };
  curl(kKnuckles, {0, -72, 0}, {0, 4, 0});
  curl(kMidFingers, {0, -70, 0}, {0, -8, 0});
  curl(kFingertips, {0, -60, 0}, {0, -8, 0});
  curl(kThumb, {0, 0, 0}, {0, 8, -52});
  curl(kThumbTip, {0, 0, 0}, {-35, -12, 0});
  // Replaces the thumb placed above, which for a negative open would have swung away from its open
  // pose instead. Clench runs from 0 to 1, so it joins the plain grip smoothly.
  if (hand.open < 0) {
    // The thumb folds over the fingers.
    const float clench = hand.open / kClenched;
    Carry(arm, kThumb, Vec3(0, 26, 0) * clench);
    Carry(arm, kThumbTip, Vec3(25, 0, 0) * clench);
  }
}

// The held turn is applied after the mirroring, so that it isn't reversed along with the arm.
void PlaceLeftArm(Places& places, const Hand& hand, Quat held) {
  const auto arm = std::span(places).subspan(kLeftArm, kArmJoints);
  PlaceArm(arm, hand);
  for (Transform& place : arm) place = Mirrored(place);
  arm[kHeld].rotation *= held;
}

// The left hand takes the haft below the right one, with its wrist towards its own side.
Hand OnSameHaft(const Hand& right) {
  // The result is a left hand's description, so position and lean are mirrored. A right aim of
  // {28, -22, -18} gives {28, -38.4, 18}, which keeps both hands on one line.
  return {Mirrored(GripOf(right).Apply(-kUp * kHandsApart)),
          {right.aim.x, -45 - right.aim.y * 0.3f, -right.aim.z}};
}

// Runs for whatever is wielded, so the bow's joints have places in each result. The nock stays
// level with the arrow's rest while it is drawn back.
void BendBow(Places& places, const Pose& pose) {
  Carry(places, kNock, Vec3(0), {-kDrawLength * pose.drawn, kArrowRest.y, 0});
  Carry(places, kUpperLimb, {0, 0, kLimbBend * pose.drawn});
  Carry(places, kLowerLimb, {0, 0, -kLimbBend * pose.drawn});
}

// The arrow goes from the hand onto the string, and stays there when the hand lets go at full draw.
Transform ArrowPlace(const Places& places, const Pose& pose) {
  const Vec3 nock = places[kNock].position;
  const Quat onBow = LookRotation(places[kLeftArm + kHeld].Apply(kArrowRest) - nock);
  // The arrow is fully on the string from nocked = 0.25 upward. The loosed pose ends at just that
  // value, so the arrow stays there while the hand moves away.
  const float onString = pose.nocked > 0 ? std::min(1.f, pose.nocked * 4) : 0;
  return Transform{glm::mix(places[kHand].position, nock, onString), onBow} *
         Transform{kForward * kArrowLength / 2.f};
}

}  // namespace

// Built on the first call and shared from then on.
const Skeleton& ArmsSkeleton() {
  static const Skeleton skeleton = MakeSkeleton();
  return skeleton;
}

Places Solve(const Pose& pose, Wielding wielding) {
  const Quat edgeForward = Yaw(-90), faceForward = Yaw(180);
  Places places;
  // With a two-handed weapon pose.left is ignored and the left hand is derived from the right.
  PlaceLeftArm(places, wielding == Wielding::TwoHand ? OnSameHaft(pose.right) : pose.left,
               wielding == Wielding::Bow ? edgeForward : faceForward);
  BendBow(places, pose);

  Hand right = pose.right;
  // Needs the nock's place, hence the left arm and the bow before this. At nocked = 1 the hand is
  // wholly at the string, whatever its own position says.
  right.at = glm::mix(right.at, places[kNock].position + kStringHook, pose.nocked);
  PlaceArm(places, right);
  if (wielding == Wielding::Bow) {
    places[kHeld] = ArrowPlace(places, pose);
  } else if (wielding == Wielding::Spell) {
    places[kHeld] = {places[kHand].Apply(kOverPalm)};  // it floats upright however the hand turns
  } else {
    places[kHeld].rotation *= edgeForward;
  }

  // Turns about the eye and then shifts. Applying it last carries the elbows and shoulders along,
  // instead of letting them pull towards their fixed goals.
  const Transform sway{pose.shift, FromEuler(pose.swing)};
  for (Transform& place : places) place = sway * place;
  return places;
}

}  // namespace valley::art::hands
