// Being stunned and dying.
#include <algorithm>

#include "art/figures/moves.h"
#include "names/clips.h"

namespace valley::art::figures {
namespace {

// The last key of DeathClip lies at 0.95, so the body is at rest before the clip ends. Keep that
// order when changing either.
constexpr float kDeathSeconds = 1;  // a restored body is shown from this moment

// Sets a falling figure down on whichever part of it is lowest.
Pose Grounded(Pose pose) {
  // The distance from the middle of a joint to the surface of the body around it. A joint at 0.05
  // with a thickness of 0.12 reaches 0.07 below the ground, and the pose is raised by that much.
  // One that hovers is lowered in the same way.
  constexpr std::pair<int, float> kThickness[] = {{kPelvis, 0.12f},    {kHead, 0.11f},
                                                  {kLeftKnee, 0.07f},  {kRightKnee, 0.07f},
                                                  {kLeftFoot, 0.085f}, {kRightFoot, 0.085f}};
  const JointPlaces places = Solve(pose);
  float lowest = kInfinity;
  for (const auto& [joint, thickness] : kThickness)
    lowest = std::min(lowest, places[joint].position.y - thickness);
  pose.drift.y -= lowest;
  return pose;
}

// Tips a pose over backward by `pitch`, `share` of the way to where the body will lie.
Pose Toppled(Pose pose, Fall fall, float pitch, float share) {
  // `share` scales the turn and the shift but not `pitch`. Falling backward with a share of 0.55
  // gives a yaw of 3.3 and a shift of -0.715 along z.
  const auto [place, yaw] = fall == Fall::Backward    ? std::pair(Vec3(-0.15f, 0, -1.3f), 6.f)
                            : fall == Fall::ToTheLeft ? std::pair(Vec3(-0.68f, 0, -0.2f), 90.f)
                                                      : std::pair(Vec3(0, 0, -0.1f), -25.f);
  // Tumble and drift are replaced, not added to, so a pose that was already toppled can be toppled
  // again. The height is left to Grounded.
  pose.tumble = {-pitch, yaw * share, 0};
  pose.drift = place * share;
  return pose;
}

// On its back, with what it held flat on the ground.
Pose Sprawled(const Bearing& bearing) {
  // Starts from the guard, so that whatever is not set here, such as what the hands hold, carries
  // over from the fight.
  Pose pose = OnGuard(bearing).Trunk(Vec3(0), 0, 0).Right({0.62f, 0.98f, -0.07f}, {0, 90, -78});
  const bool shield = bearing.carry == Carry::SwordAndShield;
  pose = pose.Left({-0.76f, 1.2f, -0.06f}, shield ? Vec3(-90, 0, 15) : Vec3(0, 90, 80));
  pose.left.flare = pose.right.flare = 1;
  pose.bothHands = 0;
  pose.armed = AtEase(bearing).armed;
  pose.head = {0, 38, 6};
  pose.cape = -6;
  pose.leftFoot = {{-0.22f, 0, -0.03f}, -35, 15};
  pose.rightFoot = {{0.16f, 0.1f, -0.03f}, 55, 20};
  return Toppled(pose, bearing.fall, 90, 1);
}

}  // namespace

// Starts and ends on guard, so it joins the fighting stance without a jump.
ClipRef StunClip(const Bearing& bearing) {
  constexpr float kSeconds = 1.5f;
  const Pose guard = OnGuard(bearing);
  Pose reeling =
      guard.Trunk({0, -0.06f, -0.16f}, -12, -24).LeftAt({-0.5f, 1.3f, 0.05f}).RightAt({0.52f, 1.22f, 0});
  reeling.head = {-22, 10, 0};
  reeling.bothHands = 0;
  // `side` sways and tilts the whole figure. The keys below use 1, -1 and then 0.6, so the swaying
  // dies down before the guard returns.
  const auto dazed = [&](float side) {
    Pose pose = reeling.Trunk({0.06f * side, -0.15f, -0.08f}, 10 * side, 24).RightAt({0.36f, 0.82f, 0.2f});
    const bool laden = pose.left.holds > 0;
    // A free hand goes up to the head and moves with the sway, from x = -0.03 at side 1 to -0.23
    // at side -1. A hand that holds something hangs low instead.
    pose.left.at = laden ? Vec3(-0.38f, 0.85f, 0.2f) : Vec3(-0.13f + 0.1f * side, 1.42f, 0.33f);
    if (bearing.carry != Carry::Staff) pose.right.aim = {18, 15, 0};
    pose.chest.z = -8 * side;
    pose.head = {14, 12 * side, -14 * side};
    return pose;
  };
  // The event shares its time with the last key, so it comes only when the figure is back on
  // guard.
  return BakeKeys({{0, guard},
                   {0.14f, reeling},
                   {0.5f, dazed(1)},
                   {0.82f, dazed(-1)},
                   {1.12f, dazed(0.6f)},
                   {kSeconds, guard}},
                  {.events = {{kSeconds, clip::kDeclineStunAfterAnimationEnd}}});
}

ClipRef DeathClip(const Bearing& bearing) {
  const Pose guard = OnGuard(bearing), lying = Sprawled(bearing);
  Pose struck =
      guard.Trunk({0, -0.05f, 0}, -8, -20).LeftAt({-0.46f, 1.3f, 0.15f}).RightAt({0.48f, 1.3f, 0.12f});
  struck.head = {-22, 0, 0};
  struck.bothHands = 0;
  const Pose buckling =
      struck.Trunk({0, -0.3f, -0.12f}, 0, 14).LeftAt({-0.44f, 1, 0.25f}).RightAt({0.46f, 1.05f, 0.22f});
  // Built from the lying pose and not from the buckling one, so that little is left to change
  // after the impact. The feet are still raised and drop last.
  Pose landing = lying.Trunk(Vec3(0), 0, 14).LeftAt({-0.55f, 1.2f, 0.28f}).RightAt({0.55f, 1.15f, 0.25f});
  landing.head = {20, 0, 0};
  landing.leftFoot.at += Vec3(0, 0.14f, 0.16f);
  landing.rightFoot.at += Vec3(0, 0.14f, 0.08f);
  const Pose jolted = lying.With(&Pose::leftFoot, {{-0.2f, 0.05f, 0.14f}, -20}).With(&Pose::head, {8, 15, 0});
  const std::vector<KeyPose> keys{{0, guard},
                                  {0.14f, Toppled(struck, bearing.fall, 4, 0.12f)},
                                  {0.4f, Toppled(buckling, bearing.fall, 24, 0.55f)},
                                  {0.64f, Toppled(landing, bearing.fall, 86, 0.95f)},
                                  {0.76f, jolted},
                                  {0.95f, lying}};
  // The pose is grounded after blending, at each sample, because a blend of two poses that touch
  // the ground may itself sink or hover. That is why this goes through Bake and not BakeKeys.
  return Bake({.length = kDeathSeconds}, [&](float time) { return Grounded(Between(keys, time)); });
}

// The same pose DeathClip ends in, so switching between them shows no jump. It is solved once, and
// the short length gives a single step with two equal keys.
ClipRef LyingClip(const Bearing& bearing) {
  const Pose lying = Grounded(Sprawled(bearing));
  return Bake({.length = 0.03f}, [&](float) { return lying; });
}

}  // namespace valley::art::figures
