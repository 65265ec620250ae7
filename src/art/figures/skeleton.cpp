/*
 * Builds the human figure's joint table, a parent and an offset for each joint, once on first use
 * and then shares it through HumanSkeleton. Entries are indexed by HumanJoint, so the table must
 * agree with that enum. RestPlace climbs the same table to turn relative offsets into a place in
 * the figure's space.
 */
#include "art/figures/skeleton.h"

namespace valley::art::figures {
namespace {

Skeleton MakeSkeleton() {
  // Filled by position, so these five must keep the enum's order from kPelvis to kHilt; the rest
  // are set by index after the resize.
  Skeleton joints{{"Pelvis", -1, {0, kHipHeight, 0}},
                  {"Chest", kPelvis, {0, kWaistHeight - kHipHeight, 0}},
                  {"Head", kChest, {0, kNeckHeight - kWaistHeight, 0}},
                  {"Cape", kChest, {0, kShoulderHeight - kWaistHeight, -0.15f}},
                  {"Hilt", kChest}};
  joints.resize(kJointCount);
  for (const Side& side : {kLeftSide, kRightSide}) {
    const std::string name = side.sign < 0 ? "Left" : "Right";
    joints[side.shoulder] = {
        name + "Shoulder", kChest, {side.sign * kShoulderWidth, kShoulderHeight - kWaistHeight, 0}};
    joints[side.elbow] = {name + "Elbow", side.shoulder, {0, kElbowHeight - kShoulderHeight, 0}};
    joints[side.hand] = {name + "Hand", side.elbow, {0, kFistHeight - kElbowHeight, 0}};
    joints[side.grip] = {name + "Grip", side.hand};
    joints[side.hip] = {name + "Hip", kPelvis, {side.sign * kHipWidth, 0, 0}};
    joints[side.knee] = {name + "Knee", side.hip, {0, kKneeHeight - kHipHeight, 0}};
    joints[side.foot] = {name + "Foot", side.knee, {0, kAnkleHeight - kKneeHeight, 0}};
  }
  joints[kStringTop] = {"StringTop", kLeftGrip, kBowTip};
  joints[kStringBottom] = {"StringBottom", kLeftGrip, kBowTip * Vec3(1, 1, -1)};
  joints[kNock] = {"Nock", kLeftGrip, kBowTip * Vec3(1, 1, 0)};
  joints[kArrow] = {"Arrow", kChest};
  for (int joint = kFirstDrape; joint < kJointCount; ++joint) {
    joints[joint] = {"Drape" + std::to_string(joint - kFirstDrape), kPelvis};
  }
  return joints;
}

}  // namespace

const Skeleton& HumanSkeleton() {
  static const Skeleton skeleton = MakeSkeleton();
  return skeleton;
}

Vec3 RestPlace(int joint) {
  // The sum ends above the pelvis. For the left hand y is 0.92 + 0.12 + 0.37 - 0.28 - 0.31 = 0.82,
  // which is kFistHeight.
  if (joint < 0) return Vec3(0);
  return RestPlace(HumanSkeleton()[joint].parent) + HumanSkeleton()[joint].offset;
}

}  // namespace valley::art::figures
