#pragma once

#include <memory>
#include <vector>

#include "engine/base/height_field.h"
#include "engine/base/mesh.h"
#include "engine/scene/component.h"

namespace valley {

class Shape;
struct ColliderProxy;

// A solid or a trigger volume, in its object's space and on its object's layer. It belongs to the RigidBody
// or WalkingBody found upward of it; without one it stays wherever its object is put.
class Collider : public Component {
 public:
  ~Collider() override;

  // A trigger stops nothing; it reports the solids that are inside it, but not other triggers.
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  // The object of the body that this collider belongs to, or else its own.
  SceneObject& BodyObject() const;

  Bounds WorldBounds() const;
  // Appends the world-space surface within or near `region`, three corners to a triangle, facing outward.
  // Several threads may do this at once, after WorldBounds has been called on one.
  void AppendTriangles(const Bounds& region, std::vector<Vec3>& corners) const;

 protected:
  Collider();
  Collider(const Collider& other);

  void Reshape();

 private:
  friend struct ColliderProxy;

  virtual std::unique_ptr<Shape> MakeShape() const = 0;
  void OnEnabled() final;
  void OnDisabled() final;
  void OnMoved() final;
  void OnRegrouped() final;

  bool trigger_ = false;
  std::unique_ptr<ColliderProxy> proxy_;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size, Vec3 center = Vec3(0));
  Vec3 Size() const { return size_; }
  Vec3 Center() const { return center_; }
  void Resize(Vec3 size, Vec3 center);

 private:
  std::unique_ptr<Shape> MakeShape() const override;

  Vec3 size_;
  Vec3 center_;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius, Vec3 center = Vec3(0));

 private:
  std::unique_ptr<Shape> MakeShape() const override;

  float radius_;
  Vec3 center_;
};

// Upright; the height includes both caps.
class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider(float radius, float height, Vec3 center = Vec3(0));

 private:
  std::unique_ptr<Shape> MakeShape() const override;

  float radius_;
  float height_;
  Vec3 center_;
};

class MeshCollider final : public Collider {
 public:
  // Only a hull can be a trigger or part of a body that moves by itself.
  enum class Fit { Triangles, ConvexHull };
  explicit MeshCollider(MeshRef mesh, Fit fit = Fit::Triangles);

 private:
  std::unique_ptr<Shape> MakeShape() const override;

  MeshRef mesh_;
  Fit fit_;
};

class HeightFieldCollider final : public Collider {
 public:
  explicit HeightFieldCollider(std::shared_ptr<const HeightField> field);

 private:
  std::unique_ptr<Shape> MakeShape() const override;

  std::shared_ptr<const HeightField> field_;
};

}  // namespace valley
