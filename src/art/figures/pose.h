#pragma once

#include <array>

#include "art/figures/skeleton.h"

namespace valley::art::figures {

// A pose as one would describe it: where the hands and feet are in the figure's space, and how the trunk is
// turned. Elbows and knees follow. It holds nothing but floats, so that poses blend number by number.
struct Pose {
  struct Hand {
    Vec3 at;
    // Of what it holds: pitch (-90 is upright), then yaw, then a lean of the whole swing to the left.
    Vec3 aim{0};
    float holds = 0;  // at 0 the hand follows the forearm instead
    float flare = 0;  // lifts the elbow out sideways
  };
  struct Foot {
    Vec3 at;  // y is the lift off the ground
    float yaw = 0;
    float pitch = 0;
  };

  Vec3 shift{0, -0.006f, 0};  // of the pelvis
  Vec3 pelvis{0};             // Euler angles, each on top of the last
  Vec3 chest{0};
  Vec3 head{0};  // it keeps facing forward as the trunk twists
  Hand left{{-0.3f, 0.845f, 0.04f}};
  Hand right{{0.3f, 0.845f, 0.04f}};
  Foot leftFoot{{-0.125f, 0, 0}, -10};
  Foot rightFoot{{0.125f, 0, 0}, 10};
  float bothHands = 0;  // the left hand joins the right one on the haft
  float cape = 0;       // degrees that it flies out

  float armed = 0;       // the bow is strung; the sheath is empty
  Vec3 hiltHiding{0};    // takes the sheathed hilt into the body
  float arrowTaken = 0;  // from the quiver into the right hand
  float nocked = 0;      // the right hand has the string

  // Last of all the whole figure is turned about its pelvis and moved.
  Vec3 tumble{0};
  Vec3 drift{0};

  // Each of these gives a changed copy.
  Pose Trunk(Vec3 pelvisShift, float twist, float bow) const;
  Pose Right(Vec3 at, Vec3 aim, float flare = 0) const { return With(&Pose::right, {at, aim, 1, flare}); }
  Pose Left(Vec3 at, Vec3 aim) const { return With(&Pose::left, {at, aim, 1}); }
  Pose LeftAt(Vec3 at) const { return With(&Pose::left, {at, left.aim, left.holds}); }
  Pose RightAt(Vec3 at) const { return With(&Pose::right, {at, right.aim, right.holds}); }
  Pose Step(Vec3 leftFootAt) const { return With(&Pose::leftFoot, {leftFootAt, leftFoot.yaw}); }
  template <class T>
  Pose With(T Pose::*field, std::type_identity_t<T> value) const {
    Pose changed = *this;
    changed.*field = value;
    return changed;
  }
};

// By joint, in the figure's space.
using JointPlaces = std::array<Transform, kJointCount>;

JointPlaces Solve(const Pose& pose);

}  // namespace valley::art::figures
