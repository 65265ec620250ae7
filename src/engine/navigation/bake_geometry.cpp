/*
 * Gathers the live scenery colliders of a scene once, with their bounds, and then answers
 * questions about them. The constructor fills the pieces and the region; TrianglesNear and
 * IsInsideSolid only read them, using the bounds to pass over pieces that are out of reach.
 */
#include "engine/navigation/bake_geometry.h"

#include <algorithm>
#include <glm/vector_relational.hpp>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/walking_body.h"
#include "engine/scene/scene.h"

namespace valley {
namespace {

// Keeps a probe off the edges that triangles share, which tend to run through round coordinates.
const Vec3 kProbeOffset{0.0137f, 0, 0.0071f};

// Touching counts as overlap, so a box shrunk to a single point can be tested too.
bool Overlap(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

// Going straight up from the point: 1 when that leaves a solid through the triangle, -1 when it enters one.
int ExitAbove(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = glm::cross(b - a, c - a);
  const auto isWithin = [&](Vec3 from, Vec3 to) {
    return glm::cross(to - from, point - from).y * normal.y > 0;
  };
  // Multiplying by the normal's height makes the test hold for either facing. An upright triangle
  // gives 0 and is never counted.
  const bool isAbove = glm::dot(a - point, normal) * normal.y > 0;
  if (!isAbove || !isWithin(a, b) || !isWithin(b, c) || !isWithin(c, a)) return 0;
  return normal.y > 0 ? 1 : -1;
}

}  // namespace

bool IsScenery(const Collider& collider) {
  return !collider.IsTrigger() && !collider.FindUpward<RigidBody>() && !collider.FindUpward<WalkingBody>() &&
         !collider.FindUpward<NavAgent>();
}

BakeGeometry::BakeGeometry(const Scene& scene, const NavMeshSettings& settings) {
  for (const Handle<Collider>& collider : scene.FindAllIncludingInactive<Collider>()) {
    if (!collider->IsLive() || !settings.layers.Has(collider->Object().GetLayer()) || !IsScenery(*collider))
      continue;
    const Bounds bounds = collider->WorldBounds();
    if (bounds.IsEmpty()) continue;
    pieces_.push_back({collider.Get(), bounds, !dynamic_cast<const HeightFieldCollider*>(collider.Get())});
    region_.Add(bounds.min);
    region_.Add(bounds.max);
  }
  // Without scenery the region is still a real box, of no size, round the origin.
  if (region_.IsEmpty()) region_.Add(Vec3(0));
  if (settings.region.IsEmpty()) return;
  // The settings bound the map only; the heights stay those of the scenery.
  region_.min = {settings.region.min.x, region_.min.y, settings.region.min.z};
  region_.max = {settings.region.max.x, region_.max.y, settings.region.max.z};
}

std::vector<Vec3> BakeGeometry::TrianglesNear(const Bounds& box) const {
  std::vector<Vec3> corners;
  for (const Piece& piece : pieces_) {
    if (Overlap(piece.bounds, box)) piece.collider->AppendTriangles(box, corners);
  }
  return corners;
}

bool BakeGeometry::IsInsideSolid(Vec3 point) const {
  point += kProbeOffset;
  return std::any_of(pieces_.begin(), pieces_.end(), [&](const Piece& piece) {
    if (!piece.hasInside || !Overlap(piece.bounds, {point, point})) return false;
    std::vector<Vec3> corners;
    // The whole piece is asked for, not just what is near the point, because a missing face would
    // upset the count.
    piece.collider->AppendTriangles(piece.bounds, corners);
    int exits = 0;
    for (size_t i = 0; i < corners.size(); i += 3)
      exits += ExitAbove(point, corners[i], corners[i + 1], corners[i + 2]);
    // Below a closed box the way up enters once and leaves once, which makes 0; from inside it
    // only leaves, which makes 1. Pieces are counted one by one, so they cannot cancel each other.
    return exits > 0;
  });
}

}  // namespace valley
