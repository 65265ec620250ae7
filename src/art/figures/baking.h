#pragma once

#include <functional>
#include <span>

#include "art/figures/pose.h"
#include "art/kit/keys.h"

// Turns motion that is described as a function of time, or by a few poses, into clips.
namespace valley::art::figures {

using ClipRef = std::shared_ptr<const Clip>;

using KeyPose = Keyed<Pose>;

// From where the joints are in the figure's space to how each has left its rest.
std::vector<JointPose> Departures(const Skeleton& skeleton, std::span<const Transform> places);
// Fills the tracks of `clip` with what `motion` gives for each joint over its length.
ClipRef Sample(Clip clip, const std::function<std::vector<JointPose>(float time)>& motion);
ClipRef Bake(Clip clip, const std::function<Pose(float time)>& motion);
// The clip lasts until the last key.
ClipRef BakeKeys(const std::vector<KeyPose>& keys, Clip clip = {});

// The sine of so many whole turns.
float Wave(float turns);

}  // namespace valley::art::figures
