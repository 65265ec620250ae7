#pragma once

#include <span>
#include <vector>

#include "engine/scene/scene_object.h"

namespace valley {

class Animator;

// Nothing travels this far in one frame: it has been put somewhere else.
inline constexpr float kTeleportDistance = 5;

// The places and poses of what is drawn, at some moment between the last frame and this one.
class Moment {
 public:
  // Takes the scene as it is now for the last frame.
  void Remember(const Scene& scene);
  void Set(const Scene& scene, float between);

  // Game time.
  double Now() const { return now_; }
  // The game time from this moment to the end of the present frame.
  float Lag() const { return lag_; }
  Transform PlaceOf(const SceneObject& object) const;
  std::vector<Mat4> PoseOf(const Animator& animator) const;

 private:
  struct Memory {
    const SceneObject* address;
    ObjectHandle object;
    Transform place;
    size_t firstJoint = 0, jointCount = 0;
  };

  // None for an object that is new or was teleported.
  const Memory* Recall(const std::vector<Memory>& memories, const SceneObject& object) const;

  std::vector<Memory> places_, poses_;  // sorted by address
  std::vector<Mat4> joints_;
  float between_ = 1;
  float lag_ = 0;
  double now_ = 0;
};

}  // namespace valley
