#pragma once

#include <memory>
#include <vector>

#include "engine/base/height_field.h"
#include "engine/base/mesh.h"
#include "engine/scene/component.h"

namespace valley {

// A solid or a trigger volume, in its object's space and on its object's layer. It belongs to the RigidBody
// or WalkingBody found upward of it; without one it stays wherever its object is put.
class Collider : public Component {
 public:
  // A trigger stops nothing; it reports what is inside it.
  bool IsTrigger() const;
  void SetTrigger(bool trigger);
  // The object of the body that this collider belongs to, or else its own.
  SceneObject& BodyObject() const;

  Bounds WorldBounds() const;
  // Appends the world-space surface within or near `region`, three corners to a triangle, facing outward.
  // Several threads may do this at once, after WorldBounds has been called on one.
  void AppendTriangles(const Bounds& region, std::vector<Vec3>& corners) const;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size, Vec3 center = Vec3(0));
  Vec3 Size() const;
  Vec3 Center() const;
  void Resize(Vec3 size, Vec3 center);
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius, Vec3 center = Vec3(0));
  float Radius() const;
  Vec3 Center() const;
  void Resize(float radius, Vec3 center);
};

// Upright; the height includes both caps.
class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider(float radius, float height, Vec3 center = Vec3(0));
  float Radius() const;
  float Height() const;
  Vec3 Center() const;
  void Resize(float radius, float height, Vec3 center);
};

class MeshCollider final : public Collider {
 public:
  // Only a hull can be a trigger or part of a body that moves by itself.
  enum class Fit { Triangles, ConvexHull };
  explicit MeshCollider(MeshRef mesh, Fit fit = Fit::Triangles);
  void SetMesh(MeshRef mesh);
};

class HeightFieldCollider final : public Collider {
 public:
  explicit HeightFieldCollider(std::shared_ptr<const HeightField> field);
};

}  // namespace valley
