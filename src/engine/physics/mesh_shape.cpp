/*
 * Builds collision shapes from meshes, either from their triangles or from their convex hull.
 * MeshShapes::Make looks up or builds an IndexedMesh, which holds the triangles and a Bullet tree
 * over them and is shared by shapes made from the same mesh in the same way. Rays and triangle
 * searches run on that shared tree in the mesh's own space. A hull also offers a convex shape,
 * which each MeshShape owns because it carries that shape's scale.
 */
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/shape.h"

namespace valley {

// The triangles of a mesh or of its hull, with a tree to find them by.
struct IndexedMesh {
  MeshRef source;  // kept, so that no other mesh can take its address
  // The mesh itself or its hull. `triangles` points into its vertices and indices without copying
  // them, so they must stay put while the tree is in use.
  MeshRef surface;
  Bounds bounds;
  btTriangleIndexVertexArray triangles;
  // Points at `triangles`, so an IndexedMesh must not be moved once it is indexed.
  std::optional<btBvhTriangleMeshShape> tree;  // none without triangles
};

namespace {

MeshRef HullOf(const Mesh& mesh) {
  auto hull = std::make_shared<Mesh>();
  if (mesh.vertices.empty()) return hull;
  btConvexHullComputer computer;
  computer.compute(&mesh.vertices[0].position.x, sizeof(Vertex), static_cast<int>(mesh.vertices.size()), 0,
                   0);
  for (int i = 0; i < computer.vertices.size(); ++i)
    hull->vertices.push_back({FromBullet(computer.vertices[i])});
  // Each face is a polygon, cut into a fan around its first vertex: corners 0, 1, 2, 3 give the
  // triangles 0 1 2 and 0 2 3. The walk stops at the edge that leads back to the hub.
  for (int face = 0; face < computer.faces.size(); ++face) {
    const auto* edge = &computer.edges[computer.faces[face]];
    const int hub = edge->getSourceVertex();
    for (edge = edge->getNextEdgeOfFace(); edge->getTargetVertex() != hub; edge = edge->getNextEdgeOfFace()) {
      for (const int corner : {hub, edge->getSourceVertex(), edge->getTargetVertex()})
        hull->indices.push_back(corner);
    }
  }
  return hull;
}

std::shared_ptr<IndexedMesh> Index(const MeshRef& mesh, bool asHull) {
  auto indexed = std::make_shared<IndexedMesh>();
  // Without a mesh there is no tree, so rays miss and no triangles are added.
  if (!mesh) return indexed;
  indexed->source = mesh;
  indexed->surface = asHull ? HullOf(*mesh) : mesh;
  const Mesh& surface = *indexed->surface;
  if (surface.TriangleCount() == 0) return indexed;
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(surface.TriangleCount());
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(surface.indices.data());
  part.m_triangleIndexStride = 3 * sizeof(uint32_t);
  part.m_numVertices = static_cast<int>(surface.vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(&surface.vertices[0].position);
  part.m_vertexStride = sizeof(Vertex);
  indexed->bounds = surface.ComputeBounds();
  indexed->triangles.addIndexedMesh(part);
  // Has to come before the tree is made, which then takes these bounds instead of working them out
  // from the triangles.
  indexed->triangles.setPremadeAabb(ToBullet(indexed->bounds.min), ToBullet(indexed->bounds.max));
  indexed->tree.emplace(&indexed->triangles, /*useQuantizedAabbCompression=*/true);
  return indexed;
}

struct NearestTriangle final : btTriangleRaycastCallback {
  NearestTriangle(Vec3 from, Vec3 to)
      : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}
  btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
    normal = FromBullet(hitNormal);
    // Bullet keeps the returned fraction as the limit for the triangles still to come, so the last
    // normal stored is that of the nearest hit.
    return fraction;
  }

  std::optional<Vec3> normal;
};

struct TriangleCollector final : btTriangleCallback {
  explicit TriangleCollector(std::vector<Vec3>& corners) : corners(corners) {}
  void processTriangle(btVector3* triangle, int, int) override {
    for (int i = 0; i < 3; ++i) corners.push_back(FromBullet(triangle[i]));
  }

  std::vector<Vec3>& corners;
};

class MeshShape final : public SurfaceShape {
 public:
  MeshShape(std::shared_ptr<IndexedMesh> mesh, bool isHull) : mesh_(std::move(mesh)) {
    localBounds_ = mesh_->bounds;
    if (!isHull || !mesh_->tree) return;
    const std::vector<Vertex>& vertices = mesh_->surface->vertices;
    hull_.emplace(&vertices[0].position.x, static_cast<int>(vertices.size()), sizeof(Vertex));
    hull_->setMargin(kEdgeRounding);
    convex_ = &*hull_;
  }

 private:
  void Fit(bool rescaled) override {
    SurfaceShape::Fit(rescaled);
    if (hull_ && rescaled) hull_->setLocalScaling(ToBullet(place_.scale));
  }

  std::optional<SurfaceHit> RaycastLocally(const Ray& ray, Span span) const override {
    std::optional<btBvhTriangleMeshShape>& tree = mesh_->tree;
    if (!tree) return std::nullopt;
    NearestTriangle nearest(ray.origin + ray.direction * span.from, ray.origin + ray.direction * span.to);
    tree->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) return std::nullopt;
    // The fraction runs between the ends of the span, not from the ray's origin: 0.25 of a span
    // from 2 to 10 is a distance of 4.
    return SurfaceHit{glm::mix(span.from, span.to, nearest.m_hitFraction), *nearest.normal};
  }

  void AppendLocalTriangles(const Bounds& region, std::vector<Vec3>& corners) const override {
    std::optional<btBvhTriangleMeshShape>& tree = mesh_->tree;
    if (!tree) return;
    TriangleCollector collector(corners);
    tree->processAllTriangles(&collector, ToBullet(region.min), ToBullet(region.max));
  }

  std::shared_ptr<IndexedMesh> mesh_;
  std::optional<btConvexHullShape> hull_;
};

}  // namespace

std::unique_ptr<Shape> MeshShapes::Make(const MeshRef& mesh, bool asHull) {
  // Held weakly, so the indexed mesh goes with the last shape that uses it and is built anew when
  // next asked for. The mesh and its hull have separate entries.
  std::weak_ptr<IndexedMesh>& known = indexed_[{mesh.get(), asHull}];
  std::shared_ptr<IndexedMesh> indexed = known.lock();
  if (!indexed) known = indexed = Index(mesh, asHull);
  return std::make_unique<MeshShape>(std::move(indexed), asHull);
}

}  // namespace valley
