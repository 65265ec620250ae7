#pragma once

#include "engine/animation/rig.h"

namespace valley::art::figures {

// The joints of one limb follow each other, and the right limb follows the left.
enum HumanJoint {
  kPelvis,
  kChest,
  kHead,
  kCape,
  kHilt,  // of the sheathed sword; it sinks out of sight while the sword is drawn
  kLeftShoulder,
  kLeftElbow,
  kLeftHand,
  kLeftGrip,
  kRightShoulder,
  kRightElbow,
  kRightHand,
  kRightGrip,
  kLeftHip,
  kLeftKnee,
  kLeftFoot,
  kRightHip,
  kRightKnee,
  kRightFoot,
  kStringTop,
  kStringBottom,
  kNock,
  kArrow,
  kFirstDrape,  // see DrapeJoint
  kJointCount = kFirstDrape + 8
};

// A long skirt hangs from four joints around the knees and four around the ankles.
constexpr int DrapeJoint(bool ankles, bool right, bool front) {
  return kFirstDrape + 4 * ankles + 2 * right + front;
}

// One side of the body.
struct Side {
  float sign;  // of x
  int shoulder, elbow, hand, grip, hip, knee, foot;
};
inline constexpr Side kLeftSide{-1,        kLeftShoulder, kLeftElbow, kLeftHand,
                                kLeftGrip, kLeftHip,      kLeftKnee,  kLeftFoot};
inline constexpr Side kRightSide{1,          kRightShoulder, kRightElbow, kRightHand,
                                 kRightGrip, kRightHip,      kRightKnee,  kRightFoot};

// A figure is modelled with its arms hanging straight down. What a fist holds then runs along z, with its
// edge or face towards -y.
inline constexpr float kAnkleHeight = 0.09f, kKneeHeight = 0.5f, kHipHeight = 0.92f, kWaistHeight = 1.04f;
inline constexpr float kFistHeight = 0.82f, kElbowHeight = 1.13f, kShoulderHeight = 1.41f, kNeckHeight = 1.5f;
inline constexpr float kHipWidth = 0.1f, kShoulderWidth = 0.235f;  // from the middle

inline const Vec3 kBowTip{0, 0.17f, 0.64f};  // from the grip
inline const Vec3 kQuiverMouth{0.13f, 1.5f, -0.21f}, kQuiverFoot{-0.12f, 0.9f, -0.2f};

const Skeleton& HumanSkeleton();
// Where a joint is at rest.
Vec3 RestPlace(int joint);

}  // namespace valley::art::figures
