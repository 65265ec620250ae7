#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace valley {

// Plays a rig's clips for the FigureRenderers and JointSockets at and below its object. Clip events go to the
// scripts of its object, once per pass, whether or not anything is drawn.
class Animator final : public Component {
 public:
  explicit Animator(RigRef rig);

  float speed = 1;  // 0 holds the pose

  // Fades into a state. The state that is already running goes on undisturbed; a finished one restarts. The
  // last call of a frame counts, and in that frame the bools cannot lead away before the clip's end.
  void Play(ClipState state) { requested_ = IndexOf(state); }
  // Cuts to a moment of a state, and what the figure holds goes with it at once. Events before that moment do
  // not fire.
  void PlayFrom(ClipState state, float seconds);
  ClipState State() const { return rig_->states[requested_.value_or(state_)].name; }

  // Changes to a rig with the same joints and states. The state goes on from the same share of its clip.
  void SetRig(RigRef rig);

  bool GetBool(ClipBool name) const;
  void SetBool(ClipBool name, bool value);

  // By joint: from the mesh at rest to the current pose, in the object's space.
  std::span<const Mat4> SkinMatrices() const;
  // Where the first joint is now, in the object's space.
  Vec3 RootPosition() const { return rig_->skeleton.empty() ? Vec3(0) : PlaceOf(0).position; }
  // From now on a child of the figure's moves with the first joint, as it lies to that joint now.
  void Carry(SceneObject& child) const;
  // The state that a new figure stands in, at its first moment, until it is told otherwise.
  ClipState FirstState() const { return rig_->states.front().name; }

 private:
  friend class JointSocket;
  friend void StepAnimators(Scene& scene, float seconds);

  const AnimationState& Current() const { return rig_->states[state_]; }
  size_t IndexOf(ClipState state) const;
  void Step(float seconds);
  void FadeInto(size_t state);
  bool Advance(float seconds);
  void FireEvents(float from, float until);
  void FollowTransitions(bool atEnd);
  JointPose PoseOf(size_t joint) const;
  Transform PlaceOf(size_t joint) const;
  // Where a joint would be at that moment of a state, with nothing fading.
  Transform PlaceAt(size_t joint, const Clip& clip, float seconds) const;

  RigRef rig_;
  size_t state_ = 0;
  std::optional<size_t> requested_;
  float time_ = 0;
  bool finished_ = false;
  float fadeLeft_ = 0;
  std::vector<JointPose> fadeFrom_;
  std::vector<ClipBool> raisedBools_;
  mutable std::vector<Mat4> skin_;  // empty when the pose has changed since
};

// Keeps its object, a child of a figure's, on one of the joints of the Animator found upward.
class JointSocket final : public Component {
 public:
  explicit JointSocket(std::string joint, const Transform& offset = {})
      : jointName_(std::move(joint)), offset_(offset) {}

  // Where the object would lie in its parent were the figure cut to that moment of a state, as PlayFrom does.
  Transform LocalAt(ClipState state, float seconds) const;

 private:
  friend class Animator;
  friend void StepAnimators(Scene& scene, float seconds);

  void OnEnabled() override;
  void Follow();

  std::string jointName_;
  Transform offset_;
  size_t joint_ = 0;
  Handle<Animator> animator_;
};

void StepAnimators(Scene& scene, float seconds);

}  // namespace valley
