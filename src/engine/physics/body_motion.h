#pragma once

#include <utility>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace valley {

// How a RigidBody is moving and what it touches. A step ends where the body first meets something, and the
// next one answers the blow: scripts hear of a contact with the body at the spot and still at full speed.
class BodyMotion {
 public:
  explicit BodyMotion(RigidBody& body) : body_(body) {}
  static const BodyMotion& Of(const RigidBody& body) { return *body.motion_; }
  // Whether the body slept through the step of that round, holding its contacts as they were.
  static bool SleptThrough(const RigidBody& body, uint64_t round) {
    return body.motion_->heldInRound_ == round;
  }

  Vec3 Velocity() const { return mass_.velocity; }
  void SetVelocity(Vec3 velocity);
  bool IsAsleep() const { return asleep_; }
  // What lies on it is held up: it is at rest, or it has not moved since it was made.
  bool HoldsUp() const { return asleep_ || newborn_; }
  void Wake();
  // Someone has put the object somewhere else.
  void NoteMoved();
  void ForgetTouches();

  void Step(float seconds);

 private:
  struct Touch {
    Handle<Collider> own;
    Handle<Collider> other;
    btPersistentManifold manifold;
    Gap narrowest;
  };

  bool IsRestDisturbed(const ColliderSet& colliders) const;
  bool IsPileThinned(const ColliderSet& colliders) const;
  void Move(PhysicsWorld& world, float seconds);
  void Weigh();
  // True when there is a new one.
  bool FindTouches(const ColliderSet& colliders);
  void AddPoint(Touch& touch, const Gap& gap, const btTransform& otherPose) const;
  void Accelerate(float seconds);
  void AnswerTouches(ContactSolver& solver, float seconds);
  // False when something was in the way.
  bool Travel(ColliderSet& colliders, float seconds);
  void PlaceObject(ColliderSet& colliders);
  bool IsHeldUp() const;
  bool IsOnFixed() const;
  void LiftOut(ColliderSet& colliders);
  void Tire(float seconds);

  RigidBody& body_;
  Mass mass_;
  Vec3 center_{0};                           // of mass, from the object's origin along its axes
  float reach_ = 0;                          // from the centre to the farthest corner
  std::vector<const ColliderProxy*> parts_;  // good for one step
  std::vector<Touch> touches_;
  std::vector<Touch> touchesBefore_;  // the last search's, while a new one is made
  Bounds reachedBounds_;              // of all its parts, with what they touch, as the last step left them
  std::vector<std::pair<const ColliderProxy*, const ColliderProxy*>> looseNeighbours_;  // good for one search
  Vec3 parting_{0};  // from the loose things that it lies in, as the last search for touches found them
  float stillSeconds_ = 0;
  float keptSeconds_ = 0;
  Vec3 keptAt_{0};  // where it has kept near, of its centre
  float partedSeconds_ = 0;
  int slidSteps_ = 0;  // since it last looked around
  float supportedSeconds_ = 0;
  uint64_t heldInRound_ = UINT64_MAX;
  bool asleep_ = false;
  bool displaced_ = true;
  bool placing_ = false;
  uint32_t touchedLayers_ = 0;  // of its touches, at both ends
  bool inPile_ = false;
  bool newborn_ = true;  // until its first move  // as the last search found
};

}  // namespace valley
