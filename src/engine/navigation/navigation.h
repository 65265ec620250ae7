#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/layer.h"

namespace valley {

class Scene;
class NavMesh;
class NavQuery;
class WalkingBody;
struct Neighbor;

struct NavMeshSettings {
  Bounds region;                        // on the map, at any height; empty for all of the scene
  LayerMask layers = {Layer::Default};  // whose solid, bodiless colliders are ground and obstacles
  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  float stepHeight = 0.4f;
  float steepestSlope = 42;  // degrees
};

struct Path {
  enum class Status { None, Partial, Complete };

  Status status = Status::None;  // a partial path ends as near to the goal as one can get
  std::vector<Vec3> corners;     // from the start to the end, both included

  bool Exists() const { return status != Status::None; }
  float Length() const;
};

// Where one can walk in a scene, and the agents who do. They give way to one another, and to walking bodies
// as well, which they take for the round footprint that covers their box.
class Navigation {
 public:
  explicit Navigation(Scene& scene);
  ~Navigation();

  // Bakes the mesh from the scene's colliders, tile by tile on all cores, and uses it. The result can be
  // given to a later scene with the same scenery.
  std::shared_ptr<const NavMesh> Bake(const NavMeshSettings& settings = {});
  void Use(std::shared_ptr<const NavMesh> mesh);

  // There is none when either end is more than a few strides from anywhere one can stand.
  Path FindPath(Vec3 from, Vec3 to) const;
  std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) const;

  void Step(float seconds);

 private:
  friend class NavAgent;

  struct BodySeen {
    Handle<WalkingBody> body;
    Vec3 position;
  };

  void LookAtBodies(float seconds);

  Scene& scene_;
  std::unique_ptr<NavQuery> query_;  // none without a mesh
  std::vector<Neighbor> crowd_;
  std::vector<BodySeen> bodies_;  // where each was at the last step, to tell how fast it goes
};

}  // namespace valley
