/*
 * Keeps one agent's way as a Detour corridor from where it is to where it can get. StartAt seats
 * it and must come before LeadTo, which drags the far end or plans afresh; Advance moves the near
 * end. LookAhead steers by a remembered corner, and Survey renews that corner when it is stale,
 * near or the end has moved.
 */
#include "engine/navigation/route.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "engine/base/error.h"

namespace valley {
namespace {

constexpr int kCornersAhead = 4;
// A corner is kept for a few looks, unless it is about to be passed.
constexpr int kLooksPerSurvey = 8;
constexpr float kNearCorner = 0.4f;
// A dragged end lays a trail that need not be the shortest way. It is planned afresh once the trail is longer
// than this, and than this share of the distance.
constexpr float kShortTrail = 2;
constexpr float kTrailShare = 0.2f;
constexpr float kSameSpot = 0.01f;
constexpr float kSameFloor = 1;
// Finding the nearest end is slow for a destination far out of reach, and a small move changes little.
constexpr float kFarOutOfReach = 2;
constexpr float kNegligibleShare = 0.1f;

struct Corners {
  Corners(dtPathCorridor& corridor, NavQuery& query) {
    std::array<dtPolyRef, kCornersAhead> polygons;
    std::array<unsigned char, kCornersAhead> flags;
    count = corridor.findCorners(&points[0].x, flags.data(), polygons.data(), kCornersAhead, query.Detour(),
                                 query.Filter());
    // No corners at all means that the agent is already at the end.
    reachEnd = count == 0 || (flags[count - 1] & DT_STRAIGHTPATH_END);
  }

  std::array<Vec3, kCornersAhead> points;
  int count;
  bool reachEnd;
};

float FlatLength(Vec3 start, std::span<const Vec3> corners) {
  float length = 0;
  for (const Vec3 corner : corners) length += glm::distance(Flat(std::exchange(start, corner)), Flat(corner));
  return length;
}

}  // namespace

Route::Route(NavQuery& query) : query_(query) {
  if (!corridor_.init(NavQuery::kLongestCorridor)) throw Error("no memory for an agent's path");
}

NavPoint Route::Here() const { return {corridor_.getFirstPoly(), glm::make_vec3(corridor_.getPos())}; }

Vec3 Route::End() const { return glm::make_vec3(corridor_.getTarget()); }

void Route::StartAt(const NavPoint& point) {
  corridor_.reset(point.polygon, &point.position.x);
  // The corridor is now a single polygon, and forgetting the destination makes the next LeadTo
  // plan instead of drag.
  destination_.reset();
}

void Route::LeadTo(Vec3 destination) {
  if (destination_) {
    // With a shortfall of 30, moves of up to 3 are ignored. They are measured from the destination
    // last acted on, so small ones add up until they count.
    const float negligible = shortfall_ > kFarOutOfReach ? shortfall_ * kNegligibleShare : 0;
    if (Distance(destination, *destination_) <= negligible) return;
  }
  const NavPoint end = query_.NearestReachable(Here(), destination);
  if (!destination_ || !DragEnd(end)) Plan(end);
  destination_ = destination;
  endHasMoved_ = true;
  shortfall_ = glm::distance(Flat(destination), Flat(end.position));
}

bool Route::DragEnd(const NavPoint& end) {
  const float move = Distance(End(), end.position);
  dragged_ += move;
  // With 20 to go the trail may reach 4, with 5 to go still 2.
  const float longestTrail = std::max(kShortTrail, kTrailShare * Distance(Here().position, end.position));
  if (move > kShortTrail || dragged_ > longestTrail) return false;
  corridor_.moveTargetPosition(&end.position.x, query_.Detour(), query_.Filter());
  // A wall can stop the dragged end short of its mark, or it may land on another floor. Either way
  // the caller plans afresh.
  const Vec3 miss = End() - end.position;
  return glm::length(Flat(miss)) < kSameSpot && std::abs(miss.y) < kSameFloor;
}

void Route::Plan(const NavPoint& end) {
  const auto polygons = query_.FindCorridor(Here(), end);
  // If no corridor was found, the old one stays.
  if (!polygons.empty())
    corridor_.setCorridor(&end.position.x, polygons.data(), static_cast<int>(polygons.size()));
  dragged_ = 0;
  // Makes the next LookAhead survey with shortcuts.
  looksLeft_ = 0;
}

void Route::Advance(Vec2 step) {
  const Vec3 next = Here().position + Vec3(step.x, 0, step.y);
  // The corridor keeps the position on the mesh, so the agent may end up short of the point asked
  // for.
  corridor_.movePosition(&next.x, query_.Detour(), query_.Filter());
}

Route::Heading Route::LookAhead() {
  const Vec2 here = Flat(Here().position);
  // After a survey the corner serves for eight more looks, and the ninth renews it.
  if (--looksLeft_ < 0 || glm::distance(here, corner_) < kNearCorner) {
    looksLeft_ = kLooksPerSurvey;
    Survey(true);
  } else if (endHasMoved_) {
    Survey(false);
  }
  const float distance = glm::distance(here, corner_);
  // On the corner itself there is no direction, and dividing would give NaN.
  return {distance > 0 ? (corner_ - here) / distance : Vec2(0), distance + beyondCorner_};
}

void Route::Survey(bool takeShortcuts) {
  const Vec3 here = Here().position;
  Corners corners(corridor_, query_);
  if (takeShortcuts && corners.count > 1) {
    // The first corner is in plain sight already, so shortcuts are tried from the second on. They
    // change the corridor, and the corners must then be found again.
    for (int i = 1; i < corners.count; ++i) {
      const Vec3 corner = corners.points[i];
      corridor_.optimizePathVisibility(&corner.x, glm::length(Flat(corner - here)), query_.Detour(),
                                       query_.Filter());
    }
    corners = Corners(corridor_, query_);
  }
  const Vec3 next = corners.count > 0 ? corners.points[0] : here;
  corner_ = Flat(next);
  // Measured from the first corner, so its own leg adds nothing. While the end is not among the
  // corners found, the length is unknown and counts as infinite.
  beyondCorner_ =
      corners.reachEnd ? FlatLength(next, std::span(corners.points).first(corners.count)) : kInfinity;
  endHasMoved_ = false;
}

float Route::Length() const {
  const Vec3 here = Here().position;
  // Straightens the whole corridor on each call, so it does not depend on how far the last survey
  // saw.
  return FlatLength(here,
                    query_.Straighten(here, End(), std::span(corridor_.getPath(), corridor_.getPathCount())));
}

}  // namespace valley
