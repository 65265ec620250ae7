#include "engine/physics/proximity.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <random>

#include "engine/physics/collider_set.h"
#include "engine/physics/physics_test.h"

namespace valley {
namespace {

using Gaps = PhysicsTest;

const Shape& ShapeOf(Collider& collider) { return ColliderProxy::Of(collider).CurrentShape(); }

Quat RandomTurn(std::mt19937& random) {
  std::uniform_real_distribution<float> angle(-180, 180);
  return FromEuler({angle(random), angle(random), angle(random)});
}

// Bullet's own measure, with its penetration solver, as the reference.
struct Reference {
  bool apart = false;
  float width = 0;
};
Reference Measured(const btConvexShape& own, const btTransform& ownPose, const btConvexShape& other,
                   const btTransform& otherPose) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depthSolver;
  btGjkPairDetector detector(&own, &other, &simplex, &depthSolver);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = ownPose;
  input.m_transformB = otherPose;
  btPointCollector result;
  detector.getClosestPoints(input, result, nullptr);
  return {result.m_hasResult && result.m_distance > 0, result.m_hasResult ? result.m_distance : 0};
}
Reference Measured(const Shape& own, const Shape& other) {
  return Measured(*own.Convex(), own.Pose(), *other.Convex(), other.Pose());
}

// Two boxes in each other are told the shortest way out of each other: along it they part, and no way is
// much shorter than the one that Bullet's penetration solver finds. Two further apart than asked are not
// told.
TEST_F(Gaps, OfBoxesInEachOtherAreTheShortestWayOut) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> size(0.05f, 0.6f), offset(-0.4f, 0.4f);
  int measured = 0;
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    BoxCollider& own = AddBox("Own", {offset(random), offset(random), offset(random)},
                              {size(random), size(random), size(random)}, RandomTurn(random));
    BoxCollider& other =
        AddBox("Other", Vec3(0), {size(random), size(random), size(random)}, RandomTurn(random));
    const Reference reference = Measured(ShapeOf(own), ShapeOf(other));
    const std::optional<Gap> gap = NarrowestGap(Probe::Of(ShapeOf(own)), ShapeOf(other), 1);
    // Those further apart than asked for are passed by.
    EXPECT_EQ(NarrowestGap(Probe::Of(ShapeOf(own)), ShapeOf(other), 0.02f).has_value(),
              reference.width <= 0.02f);
    if (!reference.apart && reference.width < -2 * kEdgeRounding) {
      ++measured;
      ASSERT_TRUE(gap);
      EXPECT_LT(gap->width, 0);
      EXPECT_NEAR(glm::length(gap->normal), 1, 1e-4f);
      EXPECT_LT(-gap->width, -reference.width + 0.005f);
      // Moved out along it, it is clear of the other.
      own.Object().SetPosition(own.Object().Position() + gap->normal * (0.002f - gap->width));
      EXPECT_TRUE(Measured(ShapeOf(own), ShapeOf(other)).apart);
    }
    own.Object().Destroy();
    other.Object().Destroy();
    RunFrames(1);
  }
  EXPECT_GT(measured, 100);
}

// Over the ground, a box is as near to it, or as deep in it, as to the nearest of its triangles, each
// measured by Bullet.
TEST_F(Gaps, OfABoxOverTheGroundAreThoseToItsTriangles) {
  const std::shared_ptr<HeightField> field = AddHills();
  const Shape& ground = ShapeOf(*GetScene().Find("Ground")->Get<Collider>());
  std::mt19937 random(11);
  std::uniform_real_distribution<float> size(0.05f, 0.4f), place(-30, 30), height(-0.01f, 0.03f);
  int measured = 0;
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    const Vec3 extent{size(random), size(random), size(random)};
    BoxCollider& box = AddBox("Box", Vec3(0), extent, RandomTurn(random));
    Vec3 at{place(random), 0, place(random)};
    at.y = field->HeightAt(Flat(at)) + Distance(box.WorldBounds().min, box.WorldBounds().max) / 4 +
           height(random);
    box.Object().SetPosition(at);
    const Shape& shape = ShapeOf(box);

    std::vector<Vec3> corners;
    ground.AppendTriangles(Grown(shape.WorldBounds(), 0.05f), corners);
    std::optional<float> nearest;
    for (size_t corner = 0; corner < corners.size(); corner += 3) {
      btTriangleShape triangle(ToBullet(corners[corner]), ToBullet(corners[corner + 1]),
                               ToBullet(corners[corner + 2]));
      triangle.setMargin(0);
      const float width = Measured(*shape.Convex(), shape.Pose(), triangle, btTransform::getIdentity()).width;
      nearest = std::min(nearest.value_or(width), width);
    }
    const std::optional<Gap> gap = NarrowestGap(Probe::Of(shape), ground, 0.04f);
    if (nearest && *nearest <= 0.03f) {
      ++measured;
      ASSERT_TRUE(gap);
      EXPECT_NEAR(gap->width, *nearest, *nearest > 0 ? 1e-3f : 4e-3f);
    }
    box.Object().Destroy();
    RunFrames(1);
  }
  EXPECT_GT(measured, 100);
}

}  // namespace
}  // namespace valley
