#include "engine/navigation/nav_query.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"

namespace valley {
namespace {

constexpr int kSearchNodes = 65535;  // the most that Detour can number
constexpr float kFirstSearchRange = 0.5f;
constexpr float kSeatingRange = 4;
constexpr float kWidestSearchRange = 1024;
constexpr float kHeightSlack = 1.2f;       // so far above or below a floor, a point is still on it
constexpr float kHeightPreference = 0.2f;  // of two such floors the nearer wins
constexpr float kGoalSlack = 1;            // a path that ends so near its goal is complete

float Remoteness(Vec3 a, Vec3 b) {
  const float rise = std::abs(a.y - b.y);
  return glm::length(Vec3(Flat(a - b), std::max(rise * kHeightPreference, rise - kHeightSlack)));
}

struct NearestSearch final : dtPolyQuery {
  NearestSearch(const NavMesh& mesh, const dtNavMeshQuery& detour, Vec3 point, std::optional<int> island)
      : mesh(mesh), detour(detour), point(point), island(island) {}

  void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
    for (const dtPolyRef polygon : std::span(polygons, count)) {
      if (island && mesh.IslandOf(polygon) != *island) continue;
      Vec3 closest = point;
      detour.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
      const float candidate = Remoteness(point, closest);
      if (candidate >= remoteness) continue;
      remoteness = candidate;
      nearest = {polygon, closest};
    }
  }

  const NavMesh& mesh;
  const dtNavMeshQuery& detour;
  Vec3 point;
  std::optional<int> island;
  NavPoint nearest;
  float remoteness = kInfinity;
};

}  // namespace

NavQuery::NavQuery(std::shared_ptr<const NavMesh> mesh)
    : mesh_(std::move(mesh)), corridor_(kLongestCorridor), corners_(kLongestCorridor) {
  if (dtStatusFailed(detour_.init(&mesh_->Polygons(), kSearchNodes)))
    throw Error("no memory for finding paths");
}

std::optional<NavPoint> NavQuery::Search(Vec3 point, float range, std::optional<int> island) const {
  // A damaged save may hold any number at all, and Detour would count tiles out to it.
  const Vec3 origin(mesh_->Polygons().getParams()->orig[0], 0, mesh_->Polygons().getParams()->orig[2]);
  if (!(Distance(point, origin) < kWidestSearchRange * kWidestSearchRange)) return {};

  range = std::min(range, kWidestSearchRange);
  NearestSearch search(*mesh_, detour_, point, island);
  for (float reach = kFirstSearchRange;; reach *= 2) {
    reach = std::min({reach, range, search.remoteness});
    const Vec3 extents(reach, reach + kHeightSlack, reach);
    detour_.queryPolygons(&point.x, &extents.x, &filter_, &search);
    if (search.remoteness <= reach) return search.nearest;
    if (reach >= range) return {};
  }
}

std::optional<NavPoint> NavQuery::Nearest(Vec3 point, float range) const { return Search(point, range, {}); }

std::optional<NavPoint> NavQuery::Seat(Vec3 point) const { return Nearest(point, kSeatingRange); }

// Settling on an end that can be reached spares the search from trying the whole island first.
NavPoint NavQuery::NearestReachable(const NavPoint& start, Vec3 goal) const {
  return Search(goal, kWidestSearchRange, mesh_->IslandOf(start.polygon)).value_or(start);
}

std::span<const dtPolyRef> NavQuery::FindCorridor(const NavPoint& start, const NavPoint& end) {
  // The search goes by the middles of edges and may miss the straight way, so that is tried first.
  int count = 0;
  float clearShare = 0;
  Vec3 wallNormal;
  detour_.raycast(start.polygon, &start.position.x, &end.position.x, &filter_, &clearShare, &wallNormal.x,
                  corridor_.data(), &count, kLongestCorridor);
  if (count == 0 || corridor_[count - 1] != end.polygon) {
    detour_.findPath(start.polygon, end.polygon, &start.position.x, &end.position.x, &filter_,
                     corridor_.data(), &count, kLongestCorridor - 1);
  }
  return std::span(corridor_).first(count);
}

std::span<const Vec3> NavQuery::Straighten(Vec3 start, Vec3 end, std::span<const dtPolyRef> corridor) {
  int count = 0;
  detour_.findStraightPath(&start.x, &end.x, corridor.data(), static_cast<int>(corridor.size()),
                           &corners_[0].x, nullptr, nullptr, &count, kLongestCorridor);
  return std::span(corners_).first(count);
}

Path NavQuery::FindPath(Vec3 from, Vec3 to) {
  const std::optional<NavPoint> start = Seat(from);
  if (!start || !Seat(to)) return {};
  const NavPoint end = NearestReachable(*start, to);
  const auto corners = Straighten(start->position, end.position, FindCorridor(*start, end));
  if (corners.empty()) return {};
  const bool arrives = Remoteness(corners.back(), to) <= kGoalSlack;
  return {arrives ? Path::Status::Complete : Path::Status::Partial, {corners.begin(), corners.end()}};
}

bool NavQuery::IsClear(const NavPoint& start, Vec2 offset) const {
  const Vec3 end = start.position + Vec3(offset.x, 0, offset.y);
  dtRaycastHit hit{};
  detour_.raycast(start.polygon, &start.position.x, &end.x, &filter_, 0, &hit);
  return hit.t >= 1;
}

}  // namespace valley
