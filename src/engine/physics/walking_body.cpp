/*
 * Creates a Walker for as long as the component is enabled and lists its bare pointer with the
 * physics world, so the entry must go before the Walker is released.
 */
#include "engine/physics/walking_body.h"

#include "engine/physics/walker.h"

namespace valley {

bool WalkingBody::IsOnGround() const { return walker_.value && walker_.value->IsOnGround(); }

void WalkingBody::OnEnabled() {
  walker_.value = std::make_shared<Walker>(*this);
  PhysicsWorld::Of(*this).walkers.push_back(walker_.value.get());
  RegroupCollidersOf(Object());
}

void WalkingBody::OnDisabled() {
  std::erase(PhysicsWorld::Of(*this).walkers, walker_.value.get());
  walker_.value.reset();
  RegroupCollidersOf(Object());
}

}  // namespace valley
