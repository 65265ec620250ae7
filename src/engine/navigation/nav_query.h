#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace valley {

// One scene's questions to a mesh, with the working memory they need. What it returns as a span is good until
// the next question.
class NavQuery {
 public:
  static constexpr int kLongestCorridor = 4096;  // polygons

  explicit NavQuery(std::shared_ptr<const NavMesh> mesh);

  const NavMeshSettings& Settings() const { return mesh_->Settings(); }
  dtNavMeshQuery* Detour() { return &detour_; }
  const dtQueryFilter* Filter() const { return &filter_; }

  // Being a little above or below the ground hardly counts as being away from it.
  std::optional<NavPoint> Nearest(Vec3 point, float range) const;
  // Where someone at `point` would stand, unless that is more than a few strides away.
  std::optional<NavPoint> Seat(Vec3 point) const;
  // As near to `goal` as one can walk from `start`.
  NavPoint NearestReachable(const NavPoint& start, Vec3 goal) const;

  // The polygons to cross between two points of one island.
  std::span<const dtPolyRef> FindCorridor(const NavPoint& start, const NavPoint& end);
  // The shortest line through a corridor, both ends included.
  std::span<const Vec3> Straighten(Vec3 start, Vec3 end, std::span<const dtPolyRef> corridor);
  Path FindPath(Vec3 from, Vec3 to);
  // Whether one can walk straight on by `offset`.
  bool IsClear(const NavPoint& start, Vec2 offset) const;

 private:
  std::optional<NavPoint> Search(Vec3 point, float range, std::optional<int> island) const;

  std::shared_ptr<const NavMesh> mesh_;
  dtNavMeshQuery detour_;
  dtQueryFilter filter_;
  std::vector<dtPolyRef> corridor_;
  std::vector<Vec3> corners_;
};

}  // namespace valley
