#include "engine/physics/proximity.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace valley {
namespace {

// A convex shape, or one triangle of a surface.
struct Piece {
  const btConvexShape& shape;
  btTransform pose;
  Vec3 front{0};  // zero unless it is a triangle
};

template <class Visitor>
void VisitPieces(const Shape& shape, const Bounds& region, Visitor&& visit) {
  if (shape.Convex()) return visit(Piece{*shape.Convex(), shape.Pose()});
  std::vector<Vec3> corners;
  shape.AppendTriangles(region, corners);
  for (size_t i = 0; i < corners.size(); i += 3) {
    const Vec3 a = corners[i], b = corners[i + 1], c = corners[i + 2];
    const Vec3 front = Normalized(glm::cross(b - a, c - a));
    if (front == Vec3(0) || !Intersect(region, {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}))
      continue;
    btTriangleShape triangle(btVector3(0, 0, 0), ToBullet(b - a), ToBullet(c - a));
    triangle.setMargin(0);
    visit(Piece{triangle, ToBullet(a, kNoRotation), front});
  }
}

std::optional<Gap> Measure(const btConvexShape& shape, const btTransform& pose, const Piece& piece) {
  btVoronoiSimplexSolver simplex;
  // By default corners a centimetre apart count as one, which is too coarse for an arrow.
  simplex.setEqualVertexThreshold(1e-8f);
  btGjkEpaPenetrationDepthSolver depthSolver;
  btGjkPairDetector detector(&shape, &piece.shape, &simplex, &depthSolver);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = pose;
  input.m_transformB = piece.pose;
  btPointCollector result;
  detector.getClosestPoints(input, result, nullptr);
  if (!result.m_hasResult) return std::nullopt;
  return Gap{FromBullet(result.m_pointInWorld), FromBullet(result.m_normalOnBInWorld), result.m_distance};
}

// What has sunk more than halfway through a triangle has to come back out, not go on to its far side.
Gap OutOfTheFront(const Probe& probe, const Piece& triangle) {
  const btVector3 inward = ToBullet(-triangle.front) * probe.pose.getBasis();
  const Vec3 deepest = FromBullet(probe.pose * probe.shape.localGetSupportingVertex(inward));
  const float width = glm::dot(deepest - FromBullet(triangle.pose.getOrigin()), triangle.front);
  return {deepest - triangle.front * width, triangle.front, width};
}

// The gap can close no faster than it does now, so stepping by that never goes too far.
float SweepPiece(const Probe& probe, Vec3 move, const Piece& piece, float limit) {
  constexpr int kMostSteps = 16;
  constexpr float kAimedGap = kTouchingGap * 0.3f, kCloseEnough = kTouchingGap * 0.7f;
  float travelled = 0;
  for (int step = 0; step < kMostSteps; ++step) {
    const btTransform pose(probe.pose.getBasis(), probe.pose.getOrigin() + ToBullet(move * travelled));
    const std::optional<Gap> gap = Measure(probe.shape, pose, piece);
    if (step == 0 && (!gap || gap->width <= kTouchingGap)) return limit;
    if (!gap || gap->width <= kCloseEnough) break;
    const float closing = -glm::dot(move, gap->normal);
    if (closing <= 0) return limit;
    travelled += (gap->width - kAimedGap) / closing;
    if (travelled >= limit) return limit;
  }
  return travelled;
}

}  // namespace

void VisitGaps(const Probe& probe, const Shape& shape, float within,
               const std::function<void(const Gap&)>& visit) {
  constexpr float kFacingAway = -0.5f;
  // A capsule is pushed out as soon as its skin touches, so it is behind a triangle only if it came that way.
  const bool canSink = probe.shape.isPolyhedral();
  VisitPieces(shape, Grown(probe.bounds, within + kEdgeRounding), [&](const Piece& piece) {
    const std::optional<Gap> gap = Measure(probe.shape, probe.pose, piece);
    if (!gap || gap->width > within) return;
    const bool behind = gap->width < 0 && glm::dot(gap->normal, piece.front) < kFacingAway;
    visit(behind && (canSink || shape.IsGround()) ? OutOfTheFront(probe, piece) : *gap);
  });
}

std::optional<Gap> NarrowestGap(const Probe& probe, const Shape& shape, float within) {
  std::optional<Gap> narrowest;
  VisitGaps(probe, shape, within, [&narrowest](const Gap& gap) {
    if (!narrowest || gap.width < narrowest->width) narrowest = gap;
  });
  return narrowest;
}

bool Overlap(const Shape& volume, const Shape& other) {
  if (const std::optional<float> radius = volume.BallRadius()) {
    const Vec3 center = FromBullet(volume.Pose().getOrigin());
    const Bounds& bounds = other.WorldBounds();
    if (glm::length(glm::max(center - bounds.min, bounds.max - center)) <= *radius) return true;
    if (Distance(center, glm::clamp(center, bounds.min, bounds.max)) > *radius) return false;
    if (const std::optional<Vec3> nearest = other.NearestTo(center))
      return Distance(center, *nearest) <= *radius;
  }
  bool overlap = false;
  VisitPieces(other, volume.WorldBounds(), [&](const Piece& piece) {
    overlap = overlap || Measure(*volume.Convex(), volume.Pose(), piece).value_or(Gap{}).width <= 0;
  });
  return overlap;
}

Bounds Swept(const Bounds& bounds, Vec3 move) {
  return Grown({bounds.min + glm::min(move, 0.f), bounds.max + glm::max(move, 0.f)},
               kTouchingGap + kEdgeRounding);
}

float Sweep(const Probe& probe, Vec3 move, const Shape& shape) {
  float reached = 1;
  VisitPieces(shape, Swept(probe.bounds, move),
              [&](const Piece& piece) { reached = SweepPiece(probe, move, piece, reached); });
  return reached;
}

}  // namespace valley
