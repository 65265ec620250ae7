/*
 * Checks rays and triggers against each kind of collider. The ray tests cast and compare at once,
 * without running frames between changes, while the trigger tests move objects, run frames and
 * read what a Listener wrote down. Triggers are told about once a frame, so the number of frames
 * run decides which events and how many stays are expected.
 */
#include "engine/physics/physics_test.h"

namespace valley {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Rays = PhysicsTest;
using Triggers = PhysicsTest;

constexpr Layer kSide{9};

TEST_F(Rays, HitEveryKindFromAfarButNotFromInside) {
  const Vec3 place{100, 20, -50};
  for (const auto& add : EveryKind()) {
    SceneObject& object = GetScene().Create("Thing", place, Yaw(90));
    Collider& collider = add(object);
    SCOPED_TRACE(collider.CreationOrder());
    object.SetLocalScale(Vec3(2));
    // Scaled by two, each kind reaches 2 from its centre along the axes. A ray from 900 away
    // therefore hits at 898, measured in world units although its direction has length 3.
    for (const Vec3 side : {kRight, kUp, -kForward}) {
      const auto hit = GetPhysics().Raycast({place + side * 900.f, -side * 3.f});
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit->collider.Get(), &collider);
      EXPECT_NEAR(hit->distance, 898, 0.01);
      EXPECT_THAT(hit->normal, IsNear(side, 0.01f));
      // A ray that starts inside, 1.5 from the centre, must not hit the shape from within.
      EXPECT_FALSE(GetPhysics().Raycast({place + side * 1.5f, -side}));
      // The surface is 3 away, just past the limit of 2.9.
      EXPECT_FALSE(GetPhysics().Raycast({place + side * 5.f, -side}, {.maxDistance = 2.9f}));
    }

    EXPECT_THAT(collider.WorldBounds().max, IsNear(place + 2.f, 0.01f));
    std::vector<Vec3> corners;
    collider.AppendTriangles({Vec3(-kInfinity), Vec3(kInfinity)}, corners);
    // A box needs 12 triangles, which is 36 corners, and the rounder kinds need at least as many.
    ASSERT_GE(corners.size(), 36u);
    for (size_t i = 0; i < corners.size(); i += 3) {
      // The shapes are convex and surround the place, so a triangle wound the right way has a
      // normal that points away from it.
      const Vec3 front = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
      EXPECT_GE(glm::dot(front, corners[i] - place), -1e-3f);
    }
    // Switched off, or it would stand in the way of the next kind at the same place.
    object.SetActive(false);
  }
}

TEST_F(Rays, MeetTheGroundWhereItsHeightSays) {
  const auto field = AddHills();
  Random random(5);
  for (int i = 0; i < 2000; ++i) {
    // Every other ray aims at a corner of the grid, where a crack would be.
    Vec2 spot{random.Real(-35.f, 35.f), random.Real(-35.f, 35.f)};
    if (i % 2) spot = glm::floor(spot / 2.f) * 2.f;
    const Vec3 target{spot.x, field->HeightAt(spot), spot.y};
    // The ray falls 40 over at most 45 sideways, steeper than any slope of these hills, so no
    // other hill can catch it before the target.
    const Vec3 from = target + Vec3(i % 3 * 20, 40, i % 5 * -5);
    const auto hit = GetPhysics().Raycast({from, target - from});
    ASSERT_TRUE(hit);
    ASSERT_THAT(hit->point, IsNear(target, 0.002f));
  }
  // The hills are at most 2 high, so a level ray at 2.1 passes over them. A ray without a
  // direction hits nothing.
  EXPECT_FALSE(GetPhysics().Raycast({{0, 2.1f, 0}, {1, 0, 1}}));
  EXPECT_FALSE(GetPhysics().Raycast({{0, 5, 0}, Vec3(0)}));
}

TEST_F(Rays, SeeChangesAtOnce) {
  const auto distance = [&](const RayFilter& filter = {}) {
    // A miss is reported as -1, which no real hit can give.
    return GetPhysics().Raycast({}, filter).value_or(RayHit{.distance = -1}).distance;
  };
  BoxCollider& box = AddBox("Box", {0, 0, 10}, Vec3(2));
  EXPECT_EQ(distance(), 9);
  box.Resize(Vec3(4), kForward);
  box.Object().SetPosition({0, 0, 20});
  // The box now has its centre one ahead of its object and reaches 2 from there: 20 + 1 - 2 = 19.
  EXPECT_EQ(distance(), 19);
  SceneObject& carrier = GetScene().Create("Carrier");
  box.Object().SetParent(carrier);
  carrier.SetPosition({0, 0, 5});
  EXPECT_EQ(distance(), 24);
  box.SetEnabled(false);
  EXPECT_EQ(distance(), -1);
  box.SetEnabled(true);
  box.Object().SetLayer(Layer::IgnoreRays);
  EXPECT_EQ(distance(), -1);

  box.Object().SetLayer(kSide);
  box.SetTrigger(true);
  EXPECT_EQ(distance(), 24);
  EXPECT_EQ(distance({.hitTriggers = false}), -1);
  // This hides triggers on the layer but not solids, so the box is hit again as soon as it stops
  // being a trigger.
  GetPhysics().HideTriggersFromRays({kSide});
  EXPECT_EQ(distance(), -1);
  box.SetTrigger(false);
  EXPECT_EQ(distance(), 24);
  box.Remove();
  RunFrames(1);
  EXPECT_EQ(distance(), -1);
}

TEST_F(Triggers, TellBothSidesOfEveryKindOfSolid) {
  // The first two kinds, box and sphere, take turns as the trigger.
  for (const int triggerKind : {0, 1}) {
    for (const auto& add : EveryKind()) {
      SceneObject& zone = GetScene().Create("Zone");
      EveryKind()[triggerKind](zone).SetTrigger(true);
      // Both reach 1 from their centres, so they are 0.1 apart at 2.1 and overlap by 0.1 at 1.9.
      // The visitor moves in but the zone moves away, so movement on either side must be noticed.
      SceneObject& visitor = GetScene().Create("Visitor", {2.1f, 0, 0});
      SCOPED_TRACE(add(visitor).CreationOrder());
      Listener &inner = zone.Add<Listener>(), &outer = visitor.Add<Listener>();
      outer.SetEnabled(false);  // disabled scripts hear too
      RunFrames(2);
      EXPECT_THAT(inner.heard, IsEmpty());
      visitor.SetPosition({1.9f, 0, 0});
      RunFrames(4);
      zone.SetPosition({-0.2f, 0, 0});
      RunFrames(2);
      EXPECT_THAT(inner.heard, ElementsAre("enter Visitor", "exit Visitor"));
      EXPECT_THAT(outer.heard, ElementsAre("enter Zone", "exit Zone"));
      // Four frames of touching make one enter and three stays.
      EXPECT_EQ(inner.stays, 3);
      zone.SetActive(false);
      visitor.SetActive(false);
    }
  }
}

TEST_F(Triggers, AFlyingOneNoticesWallsAndGroundButNotOtherTriggers) {
  AddFlatGround();
  AddBox("Wall", {0, 2, 5}, {4, 4, 0.05f});
  AddBox("Fire", {0, 2, 2}, Vec3(2)).SetTrigger(true);
  SceneObject& ball = GetScene().Create("Ball", {0, 3, 0});
  ball.Add<SphereCollider>(0.25f).SetTrigger(true);
  auto& listener = ball.Add<Listener>();
  for (int i = 0; i < 30; ++i) {
    // The ball touches the wall while its centre is within 0.275 of it, a stretch of 0.55, so
    // steps of 0.39 can't skip it. It gets down to the ground in step 28, at height 0.2.
    ball.SetPosition(ball.Position() + Vec3(0, -0.1f, 0.39f));
    RunFrames(1);
  }
  EXPECT_THAT(listener.heard, ElementsAre("enter Wall", "exit Wall", "enter Ground"));
}

TEST_F(Triggers, FollowIgnoringDisablingAndDestruction) {
  BoxCollider& zone = AddBox("Zone", Vec3(0), Vec3(10));
  zone.SetTrigger(true);
  BoxCollider &a = AddBox("A", kRight, Vec3(1)), &b = AddBox("B", -kRight, Vec3(1));
  b.Object().SetLayer(kSide);
  RunFrames(3);
  auto& listener = zone.Object().Add<Listener>();
  // Runs one frame and empties the list, so each check sees the events of its own frame.
  const auto heard = [&] {
    RunFrames(1);
    return listener.Take();
  };
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(listener.stays, 2) << "a script that comes late hears who stays";

  GetPhysics().IgnoreLayers(kSide, Layer::Default);
  GetPhysics().IgnorePair(a, zone);
  EXPECT_THAT(heard(), ElementsAre("exit A", "exit B"));
  // Undone with the arguments swapped, because the order of two layers or two colliders must not
  // matter.
  GetPhysics().IgnoreLayers(Layer::Default, kSide, false);
  GetPhysics().IgnorePair(zone, a, false);
  EXPECT_THAT(heard(), ElementsAre("enter A", "enter B"));
  a.SetEnabled(false);
  b.Object().Destroy();
  // Disabling a collider is reported as an exit, but destroying its object is not.
  EXPECT_THAT(heard(), ElementsAre("exit A"));
  EXPECT_THAT(heard(), IsEmpty());
}

}  // namespace
}  // namespace valley
