/*
 * Ties each collider component to its ColliderProxy, through which a ColliderSet finds it.
 * Enabling, moving and regrouping only queue the proxy; the set's Refresh later calls
 * CurrentShape, which builds the shape on first use and puts it where the object is now. The kinds
 * of collider differ in the MakeShape they supply.
 */
#include "engine/physics/collider.h"

#include "engine/base/error.h"
#include "engine/physics/physics_world.h"

namespace valley {

// The object's place is read anew at each call, while the shape itself is kept until Reshape drops
// it.
const Shape& ColliderProxy::CurrentShape() {
  if (!shape) shape = collider.MakeShape();
  shape->MoveTo(collider.Object().World());
  return *shape;
}

Collider::Collider() : proxy_(std::make_unique<ColliderProxy>(*this)) {}

// The copy gets a proxy of its own, in no set and without a shape; what the other one ignores is
// not carried over.
Collider::Collider(const Collider& other)
    : Component(other), trigger_(other.trigger_), proxy_(std::make_unique<ColliderProxy>(*this)) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
  if (std::exchange(trigger_, trigger) != trigger) OnRegrouped();
}

SceneObject& Collider::BodyObject() const {
  const ObjectHandle body = FindBodyObject(Object());
  return body ? *body : Object();
}

Bounds Collider::WorldBounds() const { return proxy_->CurrentShape().WorldBounds(); }

void Collider::AppendTriangles(const Bounds& region, std::vector<Vec3>& corners) const {
  proxy_->CurrentShape().AppendTriangles(region, corners);
}

// With the old shape gone, the next CurrentShape builds one from the new sizes.
void Collider::Reshape() {
  proxy_->shape.reset();
  OnRegrouped();
}

void Collider::OnEnabled() { PhysicsWorld::Of(*this).colliders.Add(*proxy_); }
void Collider::OnDisabled() { proxy_->set->Remove(*proxy_); }
void Collider::OnMoved() { proxy_->set->NoteMoved(*proxy_); }

// A collider that is not live has no set to tell; Add regroups it when it is enabled.
void Collider::OnRegrouped() {
  if (proxy_->set) proxy_->set->NoteRegrouped(*proxy_);
}

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : size_(size), center_(center) {}

void BoxCollider::Resize(Vec3 size, Vec3 center) {
  size_ = size;
  center_ = center;
  Reshape();
}

std::unique_ptr<Shape> BoxCollider::MakeShape() const { return MakeBoxShape(size_, center_); }

SphereCollider::SphereCollider(float radius, Vec3 center) : radius_(radius), center_(center) {}

std::unique_ptr<Shape> SphereCollider::MakeShape() const { return MakeCapsuleShape(radius_, 0, center_); }

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center)
    : radius_(radius), height_(height), center_(center) {}

std::unique_ptr<Shape> CapsuleCollider::MakeShape() const {
  return MakeCapsuleShape(radius_, height_, center_);
}

MeshCollider::MeshCollider(MeshRef mesh, Fit fit) : mesh_(std::move(mesh)), fit_(fit) {}

std::unique_ptr<Shape> MeshCollider::MakeShape() const {
  return PhysicsWorld::Of(*this).meshShapes.Make(mesh_, fit_ == Fit::ConvexHull);
}

HeightFieldCollider::HeightFieldCollider(std::shared_ptr<const HeightField> field)
    : field_(std::move(field)) {
  // Tests the member, as the argument has been moved from, and for null first. Three columns and
  // four rows need 12 heights.
  if (!field_ || field_->columns < 2 || field_->rows < 2 ||
      std::ssize(field_->heights) != field_->columns * field_->rows)
    throw Error("a height field needs at least two rows and columns, and a height for each sample");
}

std::unique_ptr<Shape> HeightFieldCollider::MakeShape() const { return MakeHeightFieldShape(field_); }

}  // namespace valley
