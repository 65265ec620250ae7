#pragma once

#include <memory>
#include <optional>

#include "engine/physics/collider.h"

namespace valley {

// What has left the world falls no further than this, where its position is still a number that can be saved.
inline constexpr float kAbyssY = -10'000;

struct PhysicsWorld;

struct RayFilter {
  LayerMask layers = LayerMask::AllBut({Layer::IgnoreRays});
  float maxDistance = kInfinity;
  bool hitTriggers = true;
};

struct RayHit {
  Handle<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

// One side's view of two solids touching. It goes to the scripts of the collider's object and of its body's.
struct Contact {
  Collider& own;
  Collider& other;
  Vec3 point;
  Vec3 normal;  // from the other collider towards the own
};

// The colliders and bodies of one scene. Queries always see objects where they are now.
class Physics {
 public:
  Physics();
  ~Physics();

  // The nearest hit. A ray does not hit the collider it starts in, nor a surface from behind.
  std::optional<RayHit> Raycast(const Ray& ray, const RayFilter& filter = {});

  // Neither contacts nor trigger reports pass between the two.
  void IgnorePair(Collider& a, Collider& b, bool ignore = true);
  void IgnoreLayers(Layer a, Layer b, bool ignore = true);
  // No ray reports a trigger on these layers, whatever its filter.
  void HideTriggersFromRays(LayerMask layers);

  // Moves the bodies, then tells scripts of their contacts and triggers, in creation order.
  void Step(float seconds);
  // Retraces the moves that walking bodies were asked for since the step, so that no picture shows one in a
  // wall.
  void SettleWalkers();

 private:
  friend struct PhysicsWorld;

  std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace valley
