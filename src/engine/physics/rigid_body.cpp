/*
 * Keeps a body's settings and leaves its movement to a BodyMotion that it owns. The physics world
 * lists that motion by raw pointer from OnEnabled until OnDisabled, and both regroup the object's
 * colliders.
 */
#include "engine/physics/rigid_body.h"

#include "engine/base/error.h"
#include "engine/physics/body_motion.h"

namespace valley {

RigidBody::RigidBody(float mass) : mass_(mass), motion_(std::make_unique<BodyMotion>(*this)) {
  // Written as a negation so that NaN is refused along with zero and negative masses.
  if (!(mass > 0)) throw Error("a rigid body cannot have a mass of {}", mass);
}

RigidBody::RigidBody(const RigidBody& other)
    : Component(other),
      mass_(other.mass_),
      kinematic_(other.kinematic_),
      usesGravity_(other.usesGravity_),
      continuous_(other.continuous_),
      motion_(std::make_unique<BodyMotion>(*this)) {}

RigidBody::~RigidBody() = default;

Vec3 RigidBody::Velocity() const { return motion_->Velocity(); }
bool RigidBody::IsAsleep() const { return motion_->IsAsleep(); }

void RigidBody::SetVelocity(Vec3 velocity) {
  if (!kinematic_) motion_->SetVelocity(velocity);
}

void RigidBody::SetKinematic(bool kinematic) {
  if (std::exchange(kinematic_, kinematic) == kinematic) return;
  // Goes straight to the motion, since SetVelocity does nothing once the body is kinematic.
  motion_->SetVelocity(Vec3(0));
  motion_->ForgetTouches();
  RegroupCollidersOf(Object());
}

void RigidBody::SetUsesGravity(bool usesGravity) {
  usesGravity_ = usesGravity;
  motion_->Wake();
}

void RigidBody::OnEnabled() {
  PhysicsWorld::Of(*this).bodies.push_back(motion_.get());
  RegroupCollidersOf(Object());
}

void RigidBody::OnDisabled() {
  // The list does not own the motion, so its pointer must go before the body does.
  std::erase(PhysicsWorld::Of(*this).bodies, motion_.get());
  motion_->ForgetTouches();
  RegroupCollidersOf(Object());
}

void RigidBody::OnMoved() { motion_->NoteMoved(); }

}  // namespace valley
