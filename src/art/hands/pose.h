#pragma once

#include <array>

#include "engine/animation/rig.h"

// The player's arms, in the space of the eye. They are described and modelled as right arms; the left one is
// the mirror image of its description.
namespace valley::art::hands {

// An arm hangs from its hand, since the hand is what is seen. The four fingers bend as one.
enum ArmJoint {
  kHand,
  kForearm,
  kUpperArm,
  kKnuckles,
  kMidFingers,
  kFingertips,
  kThumb,
  kThumbTip,
  kHeld,
  kArmJoints
};
inline constexpr int kRightArm = 0, kLeftArm = kArmJoints;
enum BowJoint { kNock = 2 * kArmJoints, kUpperLimb, kLowerLimb, kJointCount };

// At rest a fist would close round the y axis, thumb up. The fingers point along +z and the arm along -z.
inline const Vec3 kWrist{0.024f, -0.004f, -0.078f};
inline const Vec3 kKnuckleLine{0.031f, 0, 0.018f};
inline const Vec3 kThumbRoot{0.018f, 0.024f, -0.056f}, kThumbKnuckle{-0.018f, 0.04f, -0.03f};
inline constexpr float kFingerBones[] = {0.042f, 0.03f, 0.024f};
inline constexpr float kForearmLength = 0.28f;
inline constexpr float kLimbRoot = 0.1f;  // a bow bends from this far above and below its grip

const Skeleton& ArmsSkeleton();

inline constexpr float kClenched = -0.3f;

struct Hand {
  Vec3 at;  // x is outward
  // Of what it holds, from upright: a tip forward, a turn of the knuckles outward, a lean inward.
  Vec3 aim{0};
  float open = 0;   // from clenched (kClenched) through gripping (0) to flat (1)
  float flare = 0;  // lifts the elbow
};

struct Pose {
  Hand right, left;
  float nocked = 0;  // the right hand has the string
  float drawn = 0;
  // Last of all both arms are turned about the eye and moved.
  Vec3 swing{0};
  Vec3 shift{0};
};

// What the hands are busy with.
enum class Wielding { Fists, Dagger, OneHand, TwoHand, Bow, Spell };

// By joint. Whatever is held sits right when it is simply drawn at its arm's kHeld.
std::array<Transform, kJointCount> Solve(const Pose& pose, Wielding wielding);

}  // namespace valley::art::hands
