#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <span>

#include "engine/physics/bullet_math.h"

namespace valley {

// A body as the solver sees it: around its centre of mass.
struct Mass {
  btTransform pose = btTransform::getIdentity();
  float amount = 1;
  Vec3 inertia{1};
  Vec3 velocity{0};
  Vec3 spin{0};  // radians a second
};

// Bullet's solver, run for one body at a time. Its dynamics world would visit all the scenery in every step.
class ContactSolver {
 public:
  // Changes the velocities so that the body stops at its contacts, and eases it out of what it is in.
  void Solve(Mass& mass, std::span<btPersistentManifold*> manifolds, float seconds);

 private:
  btSequentialImpulseConstraintSolver solver_;
  btCollisionObject immovable_;
};

}  // namespace valley
