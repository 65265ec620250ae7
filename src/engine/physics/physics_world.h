#pragma once

#include "engine/physics/collider_set.h"
#include "engine/scene/scene.h"

namespace valley {

// What lies behind a scene's Physics, for the components of this folder.
struct PhysicsWorld {
  static PhysicsWorld& Of(const Component& component) { return *component.GetScene().GetPhysics().world_; }

  MeshShapes meshShapes;
  ColliderSet colliders;
};

}  // namespace valley
