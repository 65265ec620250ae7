#pragma once

#include <span>
#include <string>

#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace valley {

// Plays a rig's clips for the FigureRenderers and JointSockets at and below its object. Clip events go to the
// scripts of its object, once per pass, whether or not anything is drawn.
class Animator final : public Component {
 public:
  explicit Animator(RigRef rig);

  float speed = 1;  // 0 holds the pose

  // Fades into a state. The state that is already running goes on undisturbed; a finished one restarts.
  void Play(ClipState state);
  // Cuts to a moment of a state. Events before that moment do not fire.
  void PlayFrom(ClipState state, float seconds);
  ClipState State() const;

  bool GetBool(ClipBool name) const;
  void SetBool(ClipBool name, bool value);

  // By joint: from the mesh at rest to the current pose, in the object's space.
  std::span<const Mat4> SkinMatrices() const;
};

// Keeps its object, a child of an Animator's, on one of the figure's joints.
class JointSocket final : public Component {
 public:
  explicit JointSocket(std::string joint, const Transform& offset = {});
};

void StepAnimators(Scene& scene, float seconds);

}  // namespace valley
