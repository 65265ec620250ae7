#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace valley {

class BodyMotion;

// Lets its object fall, fly and tumble, with the colliders at and below it. Setting the object's place puts
// the body there. Everything it meets is immovable to it, and once it lies still it sleeps.
class RigidBody final : public Component {
 public:
  explicit RigidBody(float mass = 1);
  RigidBody(const RigidBody& other);
  ~RigidBody() override;

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  // A kinematic body goes where its object goes and nothing pushes it.
  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  void SetUsesGravity(bool usesGravity);
  // No speed takes a body through what has no body. A continuous one does not pass through bodies either.
  void SetContinuous(bool continuous) { continuous_ = continuous; }
  bool IsAsleep() const;

 private:
  friend class BodyMotion;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnMoved() override;

  float mass_;
  bool kinematic_ = false;
  bool usesGravity_ = true;
  bool continuous_ = false;
  std::unique_ptr<BodyMotion> motion_;
};

}  // namespace valley
