// Standing, walking and running.
#include <algorithm>
#include <cmath>

#include "art/figures/gear.h"
#include "art/figures/moves.h"

namespace valley::art::figures {
namespace {

// The sounds of footsteps keep the same time.
constexpr float kWalkStepSeconds = 0.5f, kRunStepSeconds = 1 / 3.f;
constexpr float kWalkPace = 1.5f;

// Describes one foot over a cycle that runs from 0 to 1. To keep a planted foot from sliding,
// stride has to be the ground covered in a cycle times downFor. Stepping divides by downFor and by
// what is left of the cycle, so it must lie strictly between 0 and 1.
struct Gait {
  float stride;    // how far a foot travels backward while it is down
  float downFor;   // the share of the cycle for which it is
  float lift;      // of the foot as it swings forward
  float trailing;  // how far behind the body the stride's middle is
};

// `phase` is 0 as the heel comes down.
Pose::Foot Stepping(const Gait& gait, const Side& side, float phase) {
  phase -= std::floor(phase);
  // The heel lands at front and the toes leave at front - stride. In a walk, with a stride of 0.78
  // and 0.04 trailing, that is from 0.35 to -0.43.
  const float x = side.sign * kHipWidth, front = gait.stride / 2 - gait.trailing;
  constexpr float kHeelStrike = -16, kToeOff = 38;
  if (phase < gait.downFor) {
    const float t = phase / gait.downFor;
    const float pitch =
        kHeelStrike * (1 - glm::smoothstep(0.f, 0.25f, t)) + kToeOff * glm::smoothstep(0.55f, 1.f, t);
    // Goes back at an even rate, to match the steady pace of the body.
    return {{x, 0, front - gait.stride * t}, side.sign * 4, pitch};
  }
  const float t = (phase - gait.downFor) / (1 - gait.downFor);
  // The swing has to start at front - stride with kToeOff and end at front with kHeelStrike, where
  // the other branch ends and begins; otherwise the foot jumps.
  const float forward = glm::smoothstep(0.f, 1.f, t) - gait.lift * 0.7f * Wave(t);
  // Half a wave gives a single rise and fall, and the power brings its top forward, to about 0.4
  // of the swing.
  return {{x, gait.lift * Wave(std::pow(t, 0.75f) / 2), front - gait.stride * (1 - forward)},
          side.sign * 4,
          glm::mix(kToeOff, kHeelStrike, glm::smoothstep(0.3f, 1.f, t))};
}

// Overwrites the sideways shift and the turns of pelvis and chest, so Swayed has to come after it.
// Hips and shoulders turn against each other, most as a heel lands.
Pose Striding(Pose pose, const Gait& gait, float phase) {
  pose.leftFoot = Stepping(gait, kLeftSide, phase);
  pose.rightFoot = Stepping(gait, kRightSide, phase + 0.5f);
  const float leftAhead = Wave(phase + 0.25f);
  pose.pelvis.y = 8 * leftAhead;
  pose.chest.y = -15 * leftAhead;
  pose.shift.x = -0.014f * Wave(phase);
  return pose;
}

// Lets the hands go with the trunk.
Pose Swayed(Pose pose, Vec3 by) {
  // The feet are left out, so they stay planted while the body moves.
  for (Vec3* part : {&pose.shift, &pose.left.at, &pose.right.at}) *part += by;
  return pose;
}

// A hand swings along an arc, less so when it is laden.
void Swing(Pose::Hand& hand, float ahead, Vec2 reach) {
  const float freedom = 1 - 0.45f * hand.holds;
  // The height follows a curve. An empty hand with a reach of (0.2, 0.04) goes 0.2 forward and
  // 0.072 up when full ahead, but 0.2 back and just 0.008 up when full behind.
  hand.at += freedom * Vec3(0, reach.y * ahead * (ahead + 0.8f), reach.x * ahead);
  hand.aim.x -= 10 * ahead;
}

Pose Running(const Bearing& bearing) {
  const Pose pose = AtEase(bearing).Trunk({0, 0, 0.03f}, 0, 5 + 2.5f * bearing.pace).With(&Pose::armed, 1);
  const Vec3 left{-0.27f, 1.05f, 0.17f}, right{0.27f, 1.05f, 0.17f};
  switch (bearing.carry) {
    case Carry::Nothing:
    case Carry::Fists: return pose.LeftAt(left).RightAt(right);
    case Carry::SwordAndShield:
      return pose.Left({-0.3f, 1.1f, 0.27f}, {-85, -45, 0}).Right(right, {-45, 12, 0});
    case Carry::Greatsword:
    case Carry::Pickaxe: return pose.LeftAt(left).Right({0.27f, 1.25f, 0.33f}, {-145, -8, 0});
    case Carry::Bow: return pose.Left(left + Vec3(-0.05f, 0, 0), {-50, 0, 0}).RightAt(right);
    case Carry::Staff: return pose.LeftAt(left).Right(right + Vec3(0.07f, 0, 0.08f), {-55, 0, 0});
    default: return pose.LeftAt(left).Right(right, {-45, 12, 0});
  }
}

}  // namespace

Pose AtEase(const Bearing& bearing) {
  const Pose pose{.armed = bearing.sheathes ? 0.f : 1.f, .hiltHiding = HiltHiding(bearing.carry)};
  const Vec3 left = pose.left.at, right = pose.right.at;
  switch (bearing.carry) {
    case Carry::Nothing:
    case Carry::Fists: return pose;
    case Carry::SwordAndShield:
      return pose.Left({-0.33f, 0.95f, 0.17f}, {-90, -48, 0}).Right(right, {32, 8, 0});
    case Carry::Greatsword: return pose.Right(right, {22, 8, 0});
    case Carry::Bow: return pose.Left(left + Vec3(-0.03f, 0.03f, 0.04f), {38, -8, 0});
    case Carry::Staff: return pose.Right({0.39f, 1.1f, 0.24f}, {-88, 0, 1});
    default: return pose.Right(right, {32, 8, 0});
  }
}

Pose OnGuard(const Bearing& bearing) {
  // Those who do not fight stay at ease, so their ReadyClip is that pose with a slight sway.
  if (!bearing.Fights()) return AtEase(bearing);
  Pose pose = AtEase(bearing).Trunk({0, -0.055f, 0}, 18, 8).LeftAt({-0.27f, 1.08f, 0.3f});
  // AtEase leaves this at 0 for a bearing that sheathes.
  pose.armed = 1;
  pose.leftFoot = {{-0.15f, 0, 0.2f}, -3};
  pose.rightFoot = {{0.17f, 0, -0.2f}, 24};
  const Pose sword = pose.Right({0.33f, 1.05f, 0.27f}, {-62, 38, 0});
  switch (bearing.carry) {
    case Carry::Fists: return pose.LeftAt({-0.14f, 1.3f, 0.4f}).Right({0.2f, 1.25f, 0.27f}, {-80, 0, 0});
    case Carry::SwordAndShield: return sword.Left({-0.24f, 1.1f, 0.4f}, {-90, -22, 0});
    case Carry::Greatsword: return pose.Right({0.1f, 1.12f, 0.38f}, {-62, 36, -6}).With(&Pose::bothHands, 1);
    case Carry::Bow:
      return pose.Trunk({0, -0.04f, 0}, 45, 3)
          .Left({-0.17f, 1.02f, 0.44f}, {-58, -22, 4})
          .RightAt({0.26f, 1.05f, 0.1f});
    case Carry::Staff: return pose.Right({0.42f, 1.1f, 0.26f}, {-84, 0, 3});
    default: return sword;
  }
}

ClipRef IdleClip(const Bearing& bearing) {
  // A whole number of breaths, 3 seconds each, lets the loop close without a jolt.
  constexpr float kSeconds = 9, kBreaths = 3;
  const Pose still = AtEase(bearing);
  const Pose toLeft =
      Swayed(still, {-0.022f, -0.004f, 0}).With(&Pose::head, {2, -30, -2}).With(&Pose::chest, {0, -5, -2});
  const Pose toRight =
      Swayed(still, {0.022f, -0.004f, 0}).With(&Pose::head, {-3, 24, 2}).With(&Pose::chest, {0, 4, 2});
  // Equal neighbours hold a pose, as from 3.1 to 4.2. The first and the last have to match for the
  // loop.
  const std::vector<KeyPose> glances{{0, still},      {2.4f, still},   {3.1f, toLeft}, {4.2f, toLeft},
                                     {5.1f, toRight}, {6.1f, toRight}, {7, still},     {kSeconds, still}};
  return Bake({.length = kSeconds, .loops = true}, [&](float time) {
    const float breath = Wave(time / kSeconds * kBreaths);
    Pose pose = Between(glances, time);
    pose.chest.x -= 1.6f * breath;
    pose.head.x += breath;
    pose.cape = 2 + 2 * breath;
    for (Pose::Hand* hand : {&pose.left, &pose.right}) hand->at.y += 0.007f * breath;
    return pose;
  });
}

ClipRef ReadyClip(const Bearing& bearing) {
  constexpr float kSeconds = 2;
  const Pose guard = OnGuard(bearing);
  return Bake({.length = kSeconds}, [&](float time) {
    // One wave sideways to two up and down traces a figure of eight that ends where it began.
    return Swayed(guard, {0.015f * Wave(time / kSeconds), 0.012f * Wave(2 * time / kSeconds), 0});
  });
}

ClipRef WalkClip(const Bearing& bearing) {
  // At 0.52 each foot is down for just over half the cycle, so at either change both are down for
  // 0.02 of it.
  constexpr float kCycle = 2 * kWalkStepSeconds, kDownFor = 0.52f;
  const Gait gait{kWalkPace * kCycle * kDownFor, kDownFor, 0.07f, 0.04f};
  const Pose upright = AtEase(bearing).Trunk(Vec3(0), 0, 3);
  return Bake({.length = kCycle, .loops = true}, [&](float time) {
    const float phase = time / kCycle, leftAhead = Wave(phase + 0.25f);
    // The body sinks by 0.062 when the legs are widest apart, and by 0.012 as they pass.
    Pose pose = Swayed(Striding(upright, gait, phase), {0, -0.012f - 0.05f * leftAhead * leftAhead, 0});
    Swing(pose.left, -leftAhead, {0.2f, 0.04f});
    Swing(pose.right, leftAhead, {0.2f, 0.04f});
    pose.cape = 9 + 3 * Wave(2 * phase);
    return pose;
  });
}

ClipRef RunClip(const Bearing& bearing) {
  constexpr float kCycle = 2 * kRunStepSeconds, kLongestStride = 0.8f, kLongestDown = 0.45f;
  const float travel = bearing.pace * kCycle;
  // Holds the stride to 0.8 however fast the pace. At a pace of 3 a cycle covers 2, so the foot is
  // down for 0.4 of it; at 2 it covers 1.33 and the cap of 0.45 applies, for a stride of 0.6.
  // Being under one half, it leaves both feet off the ground between steps.
  const float downFor = std::min(kLongestDown, kLongestStride / travel);
  const Gait gait{travel * downFor, downFor, 0.06f + 0.06f * bearing.pace, 0.07f};
  const Pose leaning = Running(bearing);
  return Bake({.length = kCycle, .loops = true}, [&](float time) {
    const float phase = time / kCycle, leftAhead = Wave(phase + 0.3f);
    // Subtracting downFor puts the low point at phase = downFor / 2, and doubling the phase
    // repeats it for the other foot.
    const float bounce = -Wave(2 * phase - downFor + 0.25f);  // lowest in the middle of a step
    Pose pose = Swayed(Striding(leaning, gait, phase), {0, -0.06f + 0.028f * bounce, 0});
    Swing(pose.left, -leftAhead, {0.24f, 0.08f});
    // Running gives an aim of -145 to the greatsword and the pickaxe, whose hand then barely
    // moves.
    Swing(pose.right, leftAhead, pose.right.aim.x < -90 ? Vec2(0.04f, 0) : Vec2(0.24f, 0.08f));
    pose.cape = 6 * bearing.pace + 6 * Wave(2 * phase);
    return pose;
  });
}

}  // namespace valley::art::figures
