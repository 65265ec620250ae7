/*
 * Puts a scene's physics in order: it brings the colliders up to date before a query, and in a
 * step moves walkers, then bodies, then finds overlaps and lastly tells the scripts.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body_motion.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/walker.h"

namespace valley {
namespace {

void SetIgnored(Collider& own, Collider& other, bool ignore) {
  ColliderProxy& proxy = ColliderProxy::Of(own);
  // Removing first means that ignoring a pair twice leaves one entry, and that ending it needs
  // nothing more. Handles of destroyed colliders go along with it.
  std::erase_if(proxy.ignored,
                [&](const Handle<Collider>& known) { return !known || known.Get() == &other; });
  if (ignore) proxy.ignored.emplace_back(other);
  if (proxy.set) proxy.set->NoteRegrouped(proxy);
}

}  // namespace

Physics::Physics() : world_(std::make_unique<PhysicsWorld>()) {}
// Defined here because the header only declares PhysicsWorld, and deleting it needs the whole
// type.
Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(const Ray& ray, const RayFilter& filter) {
  world_->colliders.Refresh();
  return world_->colliders.Raycast(ray, filter);
}

void Physics::IgnorePair(Collider& a, Collider& b, bool ignore) {
  SetIgnored(a, b, ignore);
  SetIgnored(b, a, ignore);
}

void Physics::IgnoreLayers(Layer a, Layer b, bool ignore) { world_->colliders.IgnoreLayers(a, b, ignore); }
void Physics::HideTriggersFromRays(LayerMask layers) { world_->colliders.HideTriggersFromRays(layers); }

void Physics::Step(float seconds) {
  PhysicsWorld& world = *world_;
  for (Walker* walker : world.walkers) walker->Step(seconds);
  for (BodyMotion* body : world.bodies) body->Step(seconds);
  world.colliders.Refresh();
  world.overlaps.Find(world.colliders);
  world.colliders.BeginRound();

  // Everything is known before the first script runs, so scripts are free to change anything.
  world.contacts.Tell();
  world.overlaps.Tell();
}

void Physics::SettleWalkers() {
  for (Walker* walker : world_->walkers) walker->Settle();
}

}  // namespace valley
