#pragma once

#include "engine/scene/component.h"

namespace valley {

// Lets its object fall, fly and tumble, with the colliders at and below it. Setting the object's place puts
// the body there.
class RigidBody final : public Component {
 public:
  explicit RigidBody(float mass = 1);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  // A kinematic body goes where its object goes and nothing pushes it.
  bool IsKinematic() const;
  void SetKinematic(bool kinematic);
  void SetUsesGravity(bool usesGravity);
  // A continuous body tests the whole way it travels in a step, so that no speed takes it through a wall.
  void SetContinuous(bool continuous);
};

}  // namespace valley
