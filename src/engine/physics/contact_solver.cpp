/*
 * Runs Bullet's solver on one moving body against a single immovable object that represents all it
 * touches. Solve copies the Mass into a temporary btRigidBody and the results back.
 */
#include "engine/physics/contact_solver.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace valley {

void ContactSolver::Solve(Mass& mass, std::span<btPersistentManifold*> manifolds, float seconds) {
  btRigidBody body(mass.amount, nullptr, nullptr, ToBullet(mass.inertia));
  body.setCenterOfMassTransform(mass.pose);
  body.setLinearVelocity(ToBullet(mass.velocity));
  body.setAngularVelocity(ToBullet(mass.spin));
  // The body lives only for this call, so the manifolds must be pointed at it each time.
  for (btPersistentManifold* manifold : manifolds) manifold->setBodies(&body, &immovable_);

  btContactSolverInfo settings;
  settings.m_timeStep = seconds;
  // Coming out of an overlap gives no speed, however shallow it is.
  settings.m_splitImpulsePenetrationThreshold = 0;
  settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  btCollisionObject* bodies[] = {&body};
  solver_.solveGroup(bodies, 1, manifolds.data(), static_cast<int>(manifolds.size()), nullptr, 0, settings,
                     nullptr, nullptr);

  // The pose differs only by the push out of overlaps; travelling at the new velocity is left to
  // the caller.
  mass.pose = body.getWorldTransform();
  mass.velocity = FromBullet(body.getLinearVelocity());
  mass.spin = FromBullet(body.getAngularVelocity());
}

}  // namespace valley
