#include "art/figures/baking.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace valley::art::figures {
namespace {

constexpr float kKeysPerSecond = 30;
constexpr int kMostKeys = 60;  // long clips are slow ones

using Numbers = std::array<float, sizeof(Pose) / sizeof(float)>;

// How fast each number changes as it passes a key: not at all at the ends and where it turns back.
Numbers Slopes(const std::vector<KeyPose>& keys, size_t at) {
  Numbers slopes{};
  if (at == 0 || at + 1 == keys.size()) return slopes;
  const auto before = std::bit_cast<Numbers>(keys[at - 1].pose), here = std::bit_cast<Numbers>(keys[at].pose),
             after = std::bit_cast<Numbers>(keys[at + 1].pose);
  for (size_t i = 0; i < slopes.size(); ++i) {
    const float in = (here[i] - before[i]) / (keys[at].time - keys[at - 1].time);
    const float out = (after[i] - here[i]) / (keys[at + 1].time - keys[at].time);
    if (in * out > 0) slopes[i] = 2 * in * out / (in + out);
  }
  return slopes;
}

std::vector<JointPose> Departures(const JointPlaces& places) {
  std::vector<JointPose> poses;
  for (int joint = 0; joint < kJointCount; ++joint) {
    const Joint& rest = HumanSkeleton()[joint];
    const Transform parent = rest.parent < 0 ? Transform{} : places[rest.parent];
    poses.push_back({glm::conjugate(parent.rotation) * places[joint].rotation,
                     parent.Undo(places[joint].position) - rest.offset});
  }
  return poses;
}

}  // namespace

Pose Between(const std::vector<KeyPose>& keys, float time) {
  size_t next = 1;
  while (next + 1 < keys.size() && keys[next].time < time) ++next;
  const float span = keys[next].time - keys[next - 1].time;
  const float t = std::clamp((time - keys[next - 1].time) / span, 0.f, 1.f);
  const Numbers leaving = Slopes(keys, next - 1), arriving = Slopes(keys, next);
  const auto to = std::bit_cast<Numbers>(keys[next].pose);
  auto numbers = std::bit_cast<Numbers>(keys[next - 1].pose);
  for (size_t i = 0; i < numbers.size(); ++i) {
    numbers[i] += (to[i] - numbers[i]) * t * t * (3 - 2 * t) +
                  span * t * (1 - t) * (leaving[i] * (1 - t) - arriving[i] * t);
  }
  return std::bit_cast<Pose>(numbers);
}

ClipRef Sample(Clip clip, const std::function<std::vector<JointPose>(float)>& motion) {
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
  return Sample(std::move(clip), [&](float time) { return Departures(Solve(motion(time))); });
}

ClipRef BakeKeys(const std::vector<KeyPose>& keys, Clip clip) {
  clip.length = keys.back().time;
  return Bake(std::move(clip), [&](float time) { return Between(keys, time); });
}

float Wave(float turns) { return std::sin(glm::radians(360 * turns)); }

}  // namespace valley::art::figures
