#include "art/figures/pose.h"

#include <algorithm>
#include <cmath>

namespace valley::art::figures {
namespace {

constexpr float kHeadSteadiness = 0.9f;  // the share of the trunk's twist that the neck takes back
constexpr float kHandsApart = 0.125f;    // on one haft

// Puts a joint where its parent carries it.
void Hang(JointPlaces& places, int joint, Quat turn = kNoRotation, Vec3 shift = Vec3(0)) {
  const Joint& rest = HumanSkeleton()[joint];
  places[joint] = places[rest.parent] * Transform{rest.offset + shift, turn};
}

// Bends the limb of the three joints from `root` on, so that it ends as near to `target` as it reaches, with
// its middle joint towards `bend`. A knee bends to the front (`facing` 1), an elbow to the back (-1).
void Reach(JointPlaces& places, int root, Vec3 target, Vec3 bend, float facing) {
  Hang(places, root);
  const Vec3 from = places[root].position;
  const float upper = glm::length(HumanSkeleton()[root + 1].offset);
  const float lower = glm::length(HumanSkeleton()[root + 2].offset);
  const Vec3 along = Normalized(target - from);
  const float span = std::clamp(Distance(from, target), 0.1f, (upper + lower) * 0.999f);
  const Vec3 out = Normalized(bend - along * glm::dot(bend, along));
  const float ahead = (upper * upper - lower * lower + span * span) / (2 * span);
  const Vec3 middle = from + along * ahead + out * std::sqrt(std::max(0.f, upper * upper - ahead * ahead));
  const Vec3 end = from + along * span;
  const Vec3 hinge = glm::cross(out, along) * facing;
  const auto bone = [&](Vec3 top, Vec3 bottom) {
    return LookRotation(glm::cross(hinge, top - bottom), top - bottom);
  };
  places[root].rotation = bone(from, middle);
  places[root + 1] = {middle, bone(middle, end)};
  places[root + 2] = {end, places[root + 1].rotation};
}

Quat AimRotation(Vec3 aim) { return FromEuler({0, 0, aim.z}) * FromEuler({aim.x, aim.y, 0}); }

void PlaceArm(JointPlaces& places, const Side& side, const Pose::Hand& hand) {
  Hang(places, side.shoulder);
  const Quat chest = places[kChest].rotation;
  // The elbow points back while the arm hangs, down while it reaches out, and forward while it is raised.
  const Vec3 along = glm::conjugate(chest) * Normalized(hand.at - places[side.shoulder].position);
  const Vec3 bend =
      Vec3(side.sign * 0.55f, -along.z - 0.2f, along.y - 0.15f) + hand.flare * Vec3(side.sign * 2, 1, 0);
  Reach(places, side.shoulder, hand.at, chest * bend, -1);

  // The fist closes round the haft, but turns about it as the wrist finds easiest.
  const Quat forearm = places[side.elbow].rotation;
  const Quat held = Slerp(forearm, AimRotation(hand.aim), hand.holds);
  places[side.hand].rotation = LookRotation(held * kForward, forearm * kUp + held * kUp * 0.3f);
  places[side.grip] = {places[side.hand].position, held};
}

void PlaceLeg(JointPlaces& places, const Side& side, const Pose::Foot& foot) {
  // A tilted foot stands on its toe or its heel, which lifts the ankle.
  const float tilt = std::sin(glm::radians(foot.pitch));
  const Vec3 ankle = foot.at + kUp * (kAnkleHeight + std::max(tilt * 0.15f, -tilt * 0.05f));
  Reach(places, side.hip, ankle, Yaw(foot.yaw) * Vec3(0, 0.2f, 1), 1);
  places[side.foot].rotation = FromEuler({foot.pitch, foot.yaw, 0});
}

Pose::Hand LeftHand(const Pose& pose, const Transform& rightGrip) {
  const auto join = [&](auto own, auto onHaft) { return glm::mix(own, onHaft, pose.bothHands); };
  return {join(pose.left.at, rightGrip.Apply({0, 0, -kHandsApart})), join(pose.left.aim, pose.right.aim),
          join(pose.left.holds, 1.f), pose.left.flare};
}

// Cloth hangs straight down, but for where a leg pushes it out.
void PlaceDrapes(JointPlaces& places, Quat facing) {
  const Transform hips{places[kPelvis].position, facing};
  const auto moved = [&](int joint) {
    return hips.Undo(places[joint].position) - RestPlace(joint) + RestPlace(kPelvis);
  };
  const auto drape = [&](bool ankles, const Side& own, const Side& other, float ahead) {
    const Vec3 leg = moved(ankles ? own.foot : own.knee), otherLeg = moved(ankles ? other.foot : other.knee);
    const float push =
        std::max({ahead * leg.z, ahead * moved(own.knee).z * 0.8f, ahead * otherLeg.z * 0.65f, 0.f});
    const Vec3 offset{leg.x * 0.6f, glm::mix(std::min(leg.y, otherLeg.y), leg.y, 0.4f), ahead * push * 0.8f};
    places[DrapeJoint(ankles, own.sign > 0, ahead > 0)] = hips * Transform{offset};
  };
  for (const bool ankles : {false, true}) {
    for (const float ahead : {-1.f, 1.f}) {
      drape(ankles, kLeftSide, kRightSide, ahead);
      drape(ankles, kRightSide, kLeftSide, ahead);
    }
  }
}

void PlaceArchery(JointPlaces& places, const Pose& pose) {
  // Without the bow its string shrinks into the fist.
  for (const int joint : {kStringTop, kStringBottom, kNock}) {
    Hang(places, joint, kNoRotation, HumanSkeleton()[joint].offset * (pose.armed - 1));
  }
  const Transform& hand = places[kRightGrip];
  places[kNock].position = glm::mix(places[kNock].position, hand.position, pose.nocked);

  const Vec3 down = Normalized(kQuiverFoot - kQuiverMouth);
  Hang(places, kArrow, LookRotation(down, kForward), kQuiverMouth - down * 0.18f - RestPlace(kChest));
  const Quat onBow = LookRotation(places[kLeftGrip].Apply({0.02f, 0, 0.06f}) - hand.position);
  Transform& arrow = places[kArrow];
  arrow = {glm::mix(arrow.position, hand.position, pose.arrowTaken),
           Slerp(arrow.rotation, Slerp(hand.rotation, onBow, pose.nocked), pose.arrowTaken)};
}

}  // namespace

Pose Pose::Trunk(Vec3 pelvisShift, float twist, float bow) const {
  Pose changed = With(&Pose::shift, pelvisShift);
  changed.pelvis = {bow * 0.35f, twist * 0.5f, 0};
  changed.chest = {bow * 0.65f, twist * 0.5f, 0};
  changed.head.x = -bow * 0.6f;
  changed.cape = std::max(0.f, -bow);
  return changed;
}

JointPlaces Solve(const Pose& pose) {
  JointPlaces places;
  places[kPelvis] = {RestPlace(kPelvis) + pose.shift, FromEuler(pose.pelvis)};
  Hang(places, kChest, FromEuler(pose.chest));
  Hang(places, kHead, FromEuler(pose.head - kUp * kHeadSteadiness * (pose.pelvis.y + pose.chest.y)));
  Hang(places, kCape, FromEuler({pose.cape, 0, 0}));
  Hang(places, kHilt, kNoRotation, pose.hiltHiding * pose.armed);
  PlaceArm(places, kRightSide, pose.right);
  PlaceArm(places, kLeftSide, LeftHand(pose, places[kRightGrip]));
  PlaceLeg(places, kLeftSide, pose.leftFoot);
  PlaceLeg(places, kRightSide, pose.rightFoot);
  PlaceDrapes(places, Yaw(pose.pelvis.y));
  PlaceArchery(places, pose);

  const Vec3 pivot = places[kPelvis].position;
  const Transform fall = Transform{pivot + pose.drift, FromEuler(pose.tumble)} * Transform{-pivot};
  for (Transform& place : places) place = fall * place;
  return places;
}

}  // namespace valley::art::figures
