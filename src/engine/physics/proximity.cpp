#include "engine/physics/proximity.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>
#include <array>

namespace valley {
namespace {

// A convex shape, or one triangle of a surface.
struct Piece {
  const btConvexShape& shape;
  btTransform pose;
  Vec3 front{0};  // zero unless it is a triangle
  std::array<Vec3, 3> corners{};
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
    visit(Piece{triangle, ToBullet(a, kNoRotation), front, {a, b, c}});
  }
}

const btBoxShape* AsBox(const btConvexShape& shape) {
  return shape.getShapeType() == BOX_SHAPE_PROXYTYPE ? static_cast<const btBoxShape*>(&shape) : nullptr;
}

// A box somewhere, its edges square.
struct Box {
  Box(const btBoxShape& shape, const btTransform& pose)
      : center(pose.getOrigin()), turn(pose.getBasis()), half(shape.getHalfExtentsWithMargin()) {}

  btVector3 Axis(int i) const { return turn.getColumn(i); }
  // How far it reaches from its centre along a way of unit length.
  btScalar Reach(const btVector3& way) const {
    return std::abs(Axis(0).dot(way)) * half.x() + std::abs(Axis(1).dot(way)) * half.y() +
           std::abs(Axis(2).dot(way)) * half.z();
  }
  // The middle of its edge along `axis` that reaches furthest along `way`.
  btVector3 EdgeMiddle(int axis, const btVector3& way) const {
    btVector3 middle = center;
    for (int i = 0; i < 3; ++i) {
      if (i != axis) middle += Axis(i) * (Axis(i).dot(way) < 0 ? -half[i] : half[i]);
    }
    return middle;
  }
  // Its corner that reaches furthest along `way`.
  btVector3 Corner(const btVector3& way) const { return EdgeMiddle(-1, way); }

  btVector3 center;
  btMatrix3x3 turn;
  btVector3 half;
};

// The point of a segment, from its middle along a unit way out to `reach` each side, that is nearest to the
// other segment, for both.
std::pair<btVector3, btVector3> NearestOfSegments(const btVector3& a, const btVector3& wayA, btScalar reachA,
                                                  const btVector3& b, const btVector3& wayB,
                                                  btScalar reachB) {
  const btVector3 between = a - b;
  const btScalar along = wayA.dot(wayB), c = wayA.dot(between), f = wayB.dot(between);
  const btScalar crossing = 1 - along * along;
  btScalar s = crossing > 1e-6f ? std::clamp((along * f - c) / crossing, -reachA, reachA) : 0;
  const btScalar t = std::clamp(along * s + f, -reachB, reachB);
  s = std::clamp(along * t - c, -reachA, reachA);
  return {a + wayA * s, b + wayB * t};
}

// Two boxes in each other come apart soonest along the normal of a face of one of them, or across an edge of
// each: the way along which they are least deep in each other. Two that are not are at least as far apart as
// along the way that parts them most, which the gap's width gives, without its point.
Gap BoxesApart(const Box& own, const Box& other) {
  const btVector3 between = own.center - other.center;
  btScalar least = BT_LARGE_FLOAT, widest = 0;
  btVector3 apart(0, 0, 0), parting(0, 0, 0);
  int faceOf = -1, ownEdge = -1, otherEdge = -1;  // of the way found: 0 own, 1 other, 2 edges
  const auto tryWay = [&](btVector3 way, int face, int ownAxis, int otherAxis) {
    const btScalar length = way.length();
    if (length < 1e-3f) return;
    way /= length;
    const btScalar deep = own.Reach(way) + other.Reach(way) - std::abs(between.dot(way));
    if (deep <= 0 && -deep >= widest) {
      widest = -deep;
      parting = between.dot(way) < 0 ? -way : way;
    } else if (deep > 0 && deep < least) {
      least = deep;
      apart = between.dot(way) < 0 ? -way : way;
      faceOf = face;
      ownEdge = ownAxis;
      otherEdge = otherAxis;
    }
  };
  for (int i = 0; i < 3; ++i) {
    tryWay(own.Axis(i), 0, -1, -1);
    tryWay(other.Axis(i), 1, -1, -1);
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) tryWay(own.Axis(i).cross(other.Axis(j)), 2, i, j);
  }
  if (parting != btVector3(0, 0, 0)) return Gap{FromBullet(other.center), FromBullet(parting), widest};
  btVector3 onOther;
  if (faceOf == 0) {
    onOther = other.Corner(apart);
  } else if (faceOf == 1) {
    onOther = own.Corner(-apart) + apart * least;
  } else {
    onOther =
        NearestOfSegments(own.EdgeMiddle(ownEdge, -apart), own.Axis(ownEdge), own.half[ownEdge],
                          other.EdgeMiddle(otherEdge, apart), other.Axis(otherEdge), other.half[otherEdge])
            .second;
  }
  return Gap{FromBullet(onOther), FromBullet(apart), -least};
}

// Without `depth`, two that are in each other further than their rounded edges may have no gap, or one that
// is too narrow. A gap wider than `within` may be told only by its width.
std::optional<Gap> Measure(const btConvexShape& shape, const btTransform& pose, const Piece& piece,
                           bool depth = true, float within = kInfinity) {
  // How deep two boxes are in each other beyond their rounded edges, or that they are further apart than
  // asked, is found at once.
  const btBoxShape *ownBox = AsBox(shape), *otherBox = AsBox(piece.shape);
  if (depth && ownBox && otherBox) {
    const Gap apart = BoxesApart({*ownBox, pose}, {*otherBox, piece.pose});
    const float rounding = ownBox->getMargin() + otherBox->getMargin();
    if (apart.width < -rounding || apart.width > within) return apart;
  }
  btVoronoiSimplexSolver simplex;
  // By default corners a centimetre apart count as one, which is too coarse for an arrow.
  simplex.setEqualVertexThreshold(1e-8f);
  btGjkEpaPenetrationDepthSolver depthSolver;
  btGjkPairDetector detector(&shape, &piece.shape, &simplex, depth ? &depthSolver : nullptr);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = pose;
  input.m_transformB = piece.pose;
  btPointCollector result;
  detector.getClosestPoints(input, result, nullptr);
  if (!result.m_hasResult) return std::nullopt;
  return Gap{FromBullet(result.m_pointInWorld), FromBullet(result.m_normalOnBInWorld), result.m_distance};
}

// How far a point in a triangle's plane is inside it from its nearest edge; negative outside.
float InsideOf(const Piece& triangle, Vec3 point) {
  float inside = kInfinity;
  for (size_t i = 0; i < 3; ++i) {
    const Vec3 from = triangle.corners[i], edge = triangle.corners[(i + 1) % 3] - from;
    const Vec3 across = glm::cross(triangle.front, edge);
    inside = std::min(inside, glm::dot(point - from, across) / glm::length(across));
  }
  return inside;
}

// Where a convex shape comes nearest to a triangle's plane, or goes deepest behind it, which for most of what
// lies on a surface is where it comes nearest to the triangle or is deepest in it.
struct Lowest {
  Vec3 point{0};
  float height = 0;   // over the plane, along the front
  Vec3 below{0};      // the point, in the plane
  float inside = 0;   // of `below` in the triangle
  bool over = false;  // in front, nearest to the triangle over its inside: `height` is their gap
  bool in = false;    // in the triangle where it crosses the plane, on the way to the shape's middle
};
Lowest LowestOver(const btConvexShape& shape, const btTransform& pose, const Piece& triangle) {
  // With the rounding of its edges, as the measure sees the shape.
  const btVector3 inward = ToBullet(-triangle.front) * pose.getBasis();
  const btVector3 rounding = inward * (shape.getMargin() / inward.length());
  Lowest lowest;
  lowest.point = FromBullet(pose * (shape.localGetSupportVertexWithoutMarginNonVirtual(inward) + rounding));
  lowest.height = glm::dot(lowest.point - triangle.corners[0], triangle.front);
  lowest.below = lowest.point - triangle.front * lowest.height;
  lowest.inside = InsideOf(triangle, lowest.below);
  lowest.over = lowest.height >= 0 && lowest.inside >= 0;
  const Vec3 middle = FromBullet(pose.getOrigin());
  const float middleHeight = glm::dot(middle - triangle.corners[0], triangle.front);
  if (lowest.height < 0 && middleHeight > 0) {
    const Vec3 crossing = glm::mix(lowest.point, middle, -lowest.height / (middleHeight - lowest.height));
    lowest.in = InsideOf(triangle, crossing) >= 0;
  }
  return lowest;
}

// As Measure, but at once where the shape is wholly in front of a triangle and nearest to it over its inside,
// as a thing lying on the ground is.
std::optional<Gap> MeasureQuickly(const btConvexShape& shape, const btTransform& pose, const Piece& piece,
                                  bool depth = true) {
  if (piece.front != Vec3(0)) {
    const Lowest lowest = LowestOver(shape, pose, piece);
    if (lowest.over) return Gap{lowest.below, piece.front, lowest.height};
  }
  return Measure(shape, pose, piece, depth);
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
  // What stays in front of a triangle's plane all the way cannot meet the triangle, and what touches it
  // already, or is in it, goes where it likes.
  if (piece.front != Vec3(0)) {
    const Lowest lowest = LowestOver(probe.shape, probe.pose, piece);
    const float lowestOnArrival = lowest.height + glm::dot(move, piece.front) * limit;
    if (lowest.height > kTouchingGap && lowestOnArrival > kTouchingGap) return limit;
    if ((lowest.over && lowest.height <= kTouchingGap) || lowest.in) return limit;
  }
  float travelled = 0;
  for (int step = 0; step < kMostSteps; ++step) {
    const btTransform pose(probe.pose.getBasis(), probe.pose.getOrigin() + ToBullet(move * travelled));
    // How deep it is in does not matter, only that it is: it goes no further.
    const std::optional<Gap> gap = MeasureQuickly(probe.shape, pose, piece, false);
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
    if (piece.front != Vec3(0)) {
      const Lowest lowest = LowestOver(probe.shape, probe.pose, piece);
      // Nothing of it is nearer the triangle than the triangle's plane.
      if (lowest.height > within) return;
      // Over the inside, it is nearest to the triangle, or deepest in it, straight below; what sinks through
      // a triangle comes out of its front, if it comes out of it at all.
      if (lowest.over || ((canSink || shape.IsGround()) && lowest.in && -lowest.height <= lowest.inside))
        return visit({lowest.below, piece.front, lowest.height});
    }
    const std::optional<Gap> gap = Measure(probe.shape, probe.pose, piece, true, within);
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
