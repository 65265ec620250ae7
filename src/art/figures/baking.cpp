/*
 * Samples motion at even steps into clips. BakeKeys blends key poses and passes them to Bake,
 * which solves each pose and turns the joint places into departures from rest for Sample to store.
 */
#include "art/figures/baking.h"

#include <algorithm>
#include <cmath>

namespace valley::art::figures {
namespace {

constexpr float kKeysPerSecond = 30;
constexpr int kMostKeys = 60;  // long clips are slow ones

}  // namespace

std::vector<JointPose> Departures(const Skeleton& skeleton, std::span<const Transform> places) {
  std::vector<JointPose> poses;
  for (size_t joint = 0; joint < skeleton.size(); ++joint) {
    const Joint& rest = skeleton[joint];
    // A negative parent marks a root, which is measured from the origin. `places` needs an entry
    // for each joint.
    const Transform parent = rest.parent < 0 ? Transform{} : places[rest.parent];
    poses.push_back({glm::conjugate(parent.rotation) * places[joint].rotation,
                     parent.Undo(places[joint].position) - rest.offset});
  }
  return poses;
}

ClipRef Sample(Clip clip, const std::function<std::vector<JointPose>(float)>& motion) {
  // One second gives 30 steps and 31 keys, three seconds only 60 steps. At least one step keeps
  // the division below valid.
  const int steps = std::clamp(static_cast<int>(std::lround(clip.length * kKeysPerSecond)), 1, kMostKeys);
  for (int step = 0; step <= steps; ++step) {
    const float time = clip.length * step / steps;
    const std::vector<JointPose> poses = motion(time);
    clip.tracks.resize(poses.size());
    for (size_t joint = 0; joint < poses.size(); ++joint) clip.tracks[joint].push_back({time, poses[joint]});
  }
  return std::make_shared<const Clip>(std::move(clip));
}

ClipRef Bake(Clip clip, const std::function<Pose(float)>& motion) {
  return Sample(std::move(clip),
                [&](float time) { return Departures(HumanSkeleton(), Solve(motion(time))); });
}

// `keys` must not be empty, and its last entry sets the length.
ClipRef BakeKeys(const std::vector<KeyPose>& keys, Clip clip) {
  clip.length = keys.back().time;
  return Bake(std::move(clip), [&](float time) { return Between(keys, time); });
}

float Wave(float turns) { return std::sin(glm::radians(360 * turns)); }

}  // namespace valley::art::figures
