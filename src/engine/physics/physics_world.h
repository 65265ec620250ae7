#pragma once

#include "engine/physics/collider_set.h"
#include "engine/physics/contact_solver.h"
#include "engine/physics/meetings.h"
#include "engine/scene/scene.h"

namespace valley {

class BodyMotion;
class Walker;

inline constexpr float kGravity = 9.81f;

// What lies behind a scene's Physics, for the components of this folder.
struct PhysicsWorld {
  static PhysicsWorld& Of(const Component& component) { return *component.GetScene().GetPhysics().world_; }

  MeshShapes meshShapes;
  ColliderSet colliders;
  ContactSolver solver;
  Contacts contacts;
  Overlaps overlaps;
  std::vector<BodyMotion*> bodies;  // the live ones, in the order they became so
  std::vector<Walker*> walkers;
};

}  // namespace valley
