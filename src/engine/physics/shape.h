#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/height_field.h"
#include "engine/base/mesh.h"
#include "engine/physics/bullet_math.h"

namespace valley {

// Bullet rounds the edges of boxes and hulls by this much.
inline constexpr float kEdgeRounding = 0.004f;

inline Bounds Grown(const Bounds& bounds, float by) { return {bounds.min - by, bounds.max + by}; }
inline bool Intersect(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.z <= b.max.z && a.max.z >= b.min.z &&
         a.min.y <= b.max.y && a.max.y >= b.min.y;
}

// A stretch of a ray, in lengths of its direction.
struct Span {
  float from = 0;
  float to = kInfinity;

  bool IsEmpty() const { return !(from <= to); }
};
// The part of `span` that lies within `bounds`.
Span Clip(const Ray& ray, Span span, const Bounds& bounds);

struct SurfaceHit {
  float distance = 0;
  Vec3 normal{0};
};

// The geometry of a collider, at some place in the world.
class Shape {
 public:
  virtual ~Shape() = default;

  // Writes nothing when the place is the same as before.
  void MoveTo(const Transform& place);
  const Bounds& WorldBounds() const { return bounds_; }
  // None for a shape that is only a surface of triangles.
  const btConvexShape* Convex() const { return convex_; }
  // Where Convex stands.
  const btTransform& Pose() const { return pose_; }

  // The direction is of unit length.
  virtual std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const = 0;
  virtual void AppendTriangles(const Bounds& region, std::vector<Vec3>& corners) const = 0;
  // The point of the shape that is nearest to `point`, for the shapes that can tell at once.
  virtual std::optional<Vec3> NearestTo(Vec3) const { return std::nullopt; }
  // The radius of a shape that is a ball around its pose.
  virtual std::optional<float> BallRadius() const { return std::nullopt; }
  // Nothing belongs beneath it.
  virtual bool IsGround() const { return false; }

 protected:
  // Brings the bounds, the convex shape and the pose in line with the place.
  virtual void Fit(bool rescaled) = 0;

  Transform place_;
  Bounds bounds_;
  const btConvexShape* convex_ = nullptr;
  btTransform pose_ = btTransform::getIdentity();

 private:
  bool placed_ = false;
};

// A shape whose triangles are kept in its object's space, so that many objects can share them.
class SurfaceShape : public Shape {
 public:
  std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const final;
  void AppendTriangles(const Bounds& region, std::vector<Vec3>& corners) const final;

 protected:
  void Fit(bool rescaled) override;
  virtual std::optional<SurfaceHit> RaycastLocally(const Ray& ray, Span span) const = 0;
  virtual void AppendLocalTriangles(const Bounds& region, std::vector<Vec3>& corners) const = 0;

  Bounds localBounds_;
};

struct IndexedMesh;

// Indexes each mesh once, however many colliders use it.
class MeshShapes {
 public:
  std::unique_ptr<Shape> Make(const MeshRef& mesh, bool asHull);

 private:
  std::map<std::pair<const Mesh*, bool>, std::weak_ptr<IndexedMesh>> indexed_;
};

std::unique_ptr<Shape> MakeBoxShape(Vec3 size, Vec3 center);
// A sphere is a capsule of height 0.
std::unique_ptr<Shape> MakeCapsuleShape(float radius, float height, Vec3 center);
std::unique_ptr<Shape> MakeHeightFieldShape(std::shared_ptr<const HeightField> field);

}  // namespace valley
