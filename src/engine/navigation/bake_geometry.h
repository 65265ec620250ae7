#pragma once

#include <vector>

#include "engine/navigation/navigation.h"

namespace valley {

class Collider;

// Solid, and not carried by a body or an agent.
bool IsScenery(const Collider& collider);

// The scenery that a mesh is baked from. Any number of threads may read it while the scene stands still.
class BakeGeometry {
 public:
  BakeGeometry(const Scene& scene, const NavMeshSettings& settings);

  // What the mesh is to cover, from the lowest to the highest of the scenery.
  const Bounds& Region() const { return region_; }
  // Three corners to a triangle.
  std::vector<Vec3> TrianglesNear(const Bounds& box) const;
  bool IsInsideSolid(Vec3 point) const;

 private:
  struct Piece {
    const Collider* collider;
    Bounds bounds;
    bool hasInside;
  };

  std::vector<Piece> pieces_;
  Bounds region_;
};

}  // namespace valley
