/*
 * Blends the places and skin matrices of the last frame with those of the present one, so that
 * pictures can be drawn at a time between two game steps. Remember takes the snapshot before the
 * scene moves on, Set then picks the moment, and PlaceOf and PoseOf answer for it. Lookups are
 * binary searches by object address, so both lists have to stay sorted.
 */
#include "engine/render/moment.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace valley {

void Moment::Remember(const Scene& scene) {
  places_.clear();
  poses_.clear();
  joints_.clear();
  const auto rememberPlace = [&](const Component& component) {
    SceneObject& object = component.Object();
    // An object with several of these components is stored more than once, with the same place
    // each time, so it doesn't matter which entry a search finds.
    if (component.IsLive()) places_.push_back({&object, object, object.World()});
  };
  scene.ForEach<Camera>(rememberPlace);
  scene.ForEach<MeshRenderer>([&](const MeshRenderer& renderer) {
    SceneObject& object = renderer.ShownAt();
    if (renderer.IsLive()) places_.push_back({&object, object, object.World()});
  });
  scene.ForEach<FigureRenderer>(rememberPlace);
  scene.ForEach<PointLight>(rememberPlace);
  scene.ForEach<Animator>([&](const Animator& animator) {
    SceneObject& object = animator.Object();
    const std::span<const Mat4> pose = animator.SkinMatrices();
    // The size of joints_ is read before the insertion below, which makes it the index of this
    // figure's first matrix.
    poses_.push_back({&object, object, object.World(), joints_.size(), pose.size()});
    joints_.insert(joints_.end(), pose.begin(), pose.end());
  });
  std::ranges::sort(places_, {}, &Memory::address);
  std::ranges::sort(poses_, {}, &Memory::address);
}

void Moment::Set(const Scene& scene, float between) {
  const Time& time = scene.GetEngine().GetTime();
  between_ = std::clamp(between, 0.f, 1.f);
  // With a frame of 0.016 seconds and between at 0.25, the moment lies 0.012 seconds before the
  // present.
  lag_ = (1 - between_) * time.Delta();
  now_ = time.Now() - lag_;
}

Transform Moment::PlaceOf(const SceneObject& object) const {
  const Transform& present = object.World();
  const Memory* memory = Recall(places_, object);
  if (!memory) return present;
  return {glm::mix(memory->place.position, present.position, between_),
          Slerp(memory->place.rotation, present.rotation, between_), present.scale};
}

std::vector<Mat4> Moment::PoseOf(const Animator& animator) const {
  const std::span<const Mat4> present = animator.SkinMatrices();
  std::vector<Mat4> pose(present.begin(), present.end());
  const Memory* memory = Recall(poses_, animator.Object());
  // A figure whose number of joints has changed has nothing to blend with and takes its present
  // pose.
  if (!memory || memory->jointCount != pose.size()) return pose;
  for (size_t i = 0; i < pose.size(); ++i) {
    pose[i] = joints_[memory->firstJoint + i] * (1 - between_) + pose[i] * between_;
  }
  return pose;
}

const Moment::Memory* Moment::Recall(const std::vector<Memory>& memories, const SceneObject& object) const {
  if (between_ == 1) return nullptr;
  const auto memory = std::ranges::lower_bound(memories, &object, {}, &Memory::address);
  // A new object may have been given the address of a deleted one; the handle tells them apart.
  if (memory == memories.end() || memory->object.Get() != &object) return nullptr;
  return Distance(memory->place.position, object.Position()) < kTeleportDistance ? &*memory : nullptr;
}

}  // namespace valley
