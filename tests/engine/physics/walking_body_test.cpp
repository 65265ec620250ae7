/*
 * Walks a scripted figure over hills, stairs, slopes, rocks, doorways and people, and checks where
 * each frame leaves it. Legs moves the walker by its velocity every frame without regard to what
 * is in the way, and WalkingBody has to correct that. Tests place the walker with PutAt, move it
 * with Walk, which returns its path frame by frame, and read touches from the listener. Many of
 * the expected places follow from the walker's half width of 0.3.
 */
#include "engine/physics/walking_body.h"

#include "engine/physics/physics_test.h"

namespace valley {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct Legs final : Script {
  void OnFrame() override { Object().SetPosition(Position() + velocity / float(kFramesPerSecond)); }

  Vec3 velocity{0};
};

class Walking : public PhysicsTest {
 protected:
  // Where each frame showed the walker.
  std::vector<Vec3> Walk(Vec3 velocity, float seconds) {
    legs.velocity = velocity;
    std::vector<Vec3> path;
    for (int i = 0; i < seconds * kFramesPerSecond; ++i) {
      RunFrames(1);
      path.push_back(walker.Position());
    }
    // Without this the legs would walk on through whatever frames the test runs next.
    legs.velocity = Vec3(0);
    return path;
  }
  // The body is off while the place changes, unlike in the steps of Legs, which it has to judge as
  // movement.
  void PutAt(Vec3 place) {
    body.SetEnabled(false);
    walker.SetPosition(place);
    body.SetEnabled(true);
  }
  void ExpectHeldStill(Vec3 velocity) {
    const Vec3 start = walker.Position();
    // Each frame is compared with the start, so trembling on the spot fails as well as drifting
    // away.
    for (const Vec3 place : Walk(velocity, 0.5f)) ASSERT_THAT(place, IsNear(start, 0.002f));
  }
  SceneObject& AddVillager(Vec3 feet) {
    SceneObject& villager = GetScene().Create("Villager", feet);
    villager.SetLayer(Layer{22});
    villager.Add<BoxCollider>(Vec3(0.6f, 1.8f, 0.6f), kUp * 0.9f);
    return villager;
  }

  SceneObject& walker = GetScene().Create("Walker");
  // Reaches from 0.07 to 1.83 above the feet, so its underside is clear of the ground.
  BoxCollider& box = walker.Add<BoxCollider>(Vec3(0.6f, 1.76f, 0.6f), kUp * 0.95f);
  WalkingBody& body = walker.Add<WalkingBody>();
  Legs& legs = walker.Add<Legs>();
  Listener& listener = walker.Add<Listener>();
};

TEST_F(Walking, KeepsToTheHillsAtFullPaceAndStandsStillOnThem) {
  const auto field = AddHills();
  PutAt({-20, 10, -10});
  RunSeconds(2);
  for (const Vec3 place : Walk({4, 0, 3}, 8)) ASSERT_NEAR(place.y, field->HeightAt(Flat(place)), 0.002);
  // Eight seconds at {4, 0, 3} lead from (-20, -10) to (12, 14), so slopes take nothing off the
  // level pace.
  EXPECT_THAT(Flat(walker.Position()), IsNear(Vec2(12, 14), 0.01f));
  ExpectHeldStill(Vec3(0));
  EXPECT_THAT(listener.heard, ElementsAre("begin Ground"));

  walker.SetPosition({5, -30, 5});
  RunFrames(2);
  EXPECT_NEAR(walker.Position().y, field->HeightAt({5, 5}), 0.002);
  EXPECT_TRUE(body.IsOnGround());
}

// However long it falls, where it is can still be saved.
TEST_F(Walking, FallsOutOfTheWorldNoFurtherThanABodyDoes) {
  PutAt({0, kAbyssY + 5, 0});
  RunSeconds(2);
  const float bottom = walker.Position().y;
  EXPECT_LT(bottom, kAbyssY);
  RunSeconds(2);
  EXPECT_EQ(walker.Position().y, bottom);
}

TEST_F(Walking, SlidesAlongSeamsAndRestsInCorners) {
  AddFlatGround();
  // Ten boxes reach from x = -0.5 to 9.5 and one mesh goes on from there, all with their near face
  // at z = 0.9. Less the half width, the walker slides along at 0.6.
  for (int i = 0; i < 10; ++i) AddBox("Wall", {i, 1.5f, 1}, {1, 3, 0.2f});
  GetScene().Create("Wall", {25, 1.5f, 1}).Add<MeshCollider>(BoxMesh({31, 3, 0.2f}));
  Walk({0, 0, 5}, 0.5f);
  EXPECT_THAT(listener.point, IsNear(Vec3(0, 0.9f, 0.9f), 0.7f));
  for (const Vec3 place : Walk({3, 0, 4}, 5)) ASSERT_NEAR(place.z, 0.6, 0.005);
  EXPECT_NEAR(walker.Position().x, 15, 0.05);

  // The second wall crosses the first squarely, then leaning either way, which makes one corner
  // narrower than a right angle and one wider.
  for (const float angle : {0.f, -65.f, 30.f}) {
    SCOPED_TRACE(angle);
    PutAt({15, 0, 0.6f});
    BoxCollider& across = AddBox("Across", {19, 1.5f, 1}, {0.2f, 3, 60}, Yaw(-angle));
    Walk({3, 0, 4}, 3);
    ExpectHeldStill({3, 0, 4});
    across.SetEnabled(false);
  }
}

TEST_F(Walking, TakesLowStepsSmoothlyButNotHighOnes) {
  AddFlatGround();
  // The tops rise by 0.25 from 0.25 to 1.25, with fronts 0.4 apart from z = 2. The limit of 0.13 a
  // frame below means that no stair may be taken in one jump, up or down.
  for (int i = 0; i < 5; ++i) AddBox("Stair", {0, 0, 5 + i * 0.2f}, {2, 0.5f * (i + 1), 6 - i * 0.4f});
  AddBox("Block", {0, 0, 7.5f}, {2, 3.7f, 1});
  for (const float pace : {4.f, -4.f}) {
    const std::vector<Vec3> path = Walk(kForward * pace, 2);
    for (size_t i = 1; i < path.size(); ++i) ASSERT_NEAR(path[i].y, path[i - 1].y, 0.13);
    EXPECT_NEAR(walker.Position().y, pace > 0 ? 1.25 : 0, 0.002);
    EXPECT_NEAR(walker.Position().z, pace > 0 ? 6.75 : -1.25, 0.06);
  }
  // Lying on its side, the log rises 0.3 above the ground, and the walker must cross it with
  // hardly any loss of pace.
  GetScene().Create("Log", {0, 0.1f, -3}, FromEuler({0, 0, 90})).Add<CapsuleCollider>(0.2f, 4);
  EXPECT_LT(Walk(kForward * -4.f, 1).back().z, -5);
}

TEST_F(Walking, ClimbsOnlyWalkableSlopesAndSlidesOffTheOthers) {
  for (const float degrees : {45.f, 51.f, 64.f, 80.f}) {
    const float rise = std::tan(glm::radians(degrees));
    // Flat up to z = 0, then rising. At 45 degrees height equals z, so from z = -1 three seconds
    // at 5 end 14 up; on the steeper ones the walker stays at the foot but keeps its whole
    // sideways pace.
    AddGround([&](float, float z) { return std::max(z, 0.f) * rise; });
    for (const Vec3 velocity : {Vec3(0, 0, 5), Vec3(4.9f, 0, 1), Vec3(3, 0, 4)}) {
      SCOPED_TRACE(testing::Message() << degrees << " degrees, " << velocity.z);
      PutAt({0, 0, -1});
      const Vec3 end = Walk(velocity, 3).back();
      EXPECT_NEAR(end.x, velocity.x * 3, 0.05);
      EXPECT_NEAR(end.y, degrees < 48 ? velocity.z * 3 - 1 : 0, 0.01);
    }
    if (degrees > 48) {
      ExpectHeldStill({0, 0, 5});
      PutAt({0, 3 * rise, 3});
      EXPECT_NEAR(Walk(Vec3(0), 3).back().y, 0, 0.01) << degrees;
    }
    GetScene().Find("Ground")->SetActive(false);
  }
}

TEST_F(Walking, PassesDoorFramesAndCracksAndComesToRestAgainstRoundThings) {
  for (int i = 0; i < 40; ++i) AddBox("Plank", {0, -0.05f, i * 0.37f}, {8, 0.1f, 0.3f});
  // The doorway runs from x = -0.15 to 0.75, so a walker at x = 0 overlaps the left jamb by 0.15
  // and has to be eased sideways to get through.
  for (const float side : {-1.f, 1.f}) AddBox("Jamb", {0.3f + side, 1, 3}, {1.1f, 2, 0.3f});
  for (const float side : {-1.f, 1.f})
    GetScene().Create("Trunk", {0.15f + side * 0.6f, 1, 9}).Add<CapsuleCollider>(0.4f, 6);
  for (const Vec3 place : Walk(kForward * 5.f, 3)) ASSERT_NEAR(place.y, 0, 0.002);
  // A round footprint of 0.3 meets trunks of 0.4 at 0.7 between centres. With 0.6 of that
  // sideways, 0.36 is left ahead, and 9 - 0.36 = 8.64.
  EXPECT_NEAR(walker.Position().z, 8.64, 0.05);
  ExpectHeldStill(kForward * 5.f);
}

TEST_F(Walking, NeverSinksOrLeapsInRoughCountry) {
  Random random(3);
  const auto field = AddGround([&](float, float) { return random.Real(0, 2.4f); });
  for (int i = 0; i < 300; ++i) {
    const Vec3 angles{random.Real(0, 40), random.Real(0, 360), 0};
    AddBox("Rock", {random.Real(-30, 30), 1, random.Real(-30, 30)}, {1, 2, 3}, FromEuler(angles));
  }
  for (int leg = 0; leg < 200; ++leg) {
    PutAt({random.Real(-25, 25), 4, random.Real(-25, 25)});
    // Time to drop from 4 up and settle, so that the fall is not measured as a leap.
    RunSeconds(1.5f);
    Vec3 before = walker.Position();
    for (const Vec3 place : Walk(Yaw(random.Real(0, 360)) * kForward * 5.f, 2)) {
      ASSERT_GT(place.y, field->HeightAt(Flat(place)) - body.stepHeight) << leg;
      ASSERT_THAT(place, IsNear(before, body.stepHeight)) << leg;
      before = place;
    }
  }
}

TEST_F(Walking, FitsUnderABeamOnlyCrouched) {
  AddBox("Floor", -kUp, {200, 2, 200});
  // The beam's underside is at 1.1: too low for the standing box, which ends at 1.83, but clear of
  // the crouched one, which ends at 0.95.
  AddBox("Beam", {0, 1.5f, 3}, {4, 0.8f, 1});
  EXPECT_NEAR(Walk(kForward * 5.f, 1).back().z, 2.2, 0.01);
  box.Resize({0.6f, 0.94f, 0.6f}, kUp * 0.48f);
  EXPECT_THAT(Walk(kForward * 2.f, 1).back(), IsNear(Vec3(0, 0, 4.2f), 0.01f));
}

TEST_F(Walking, BumpsIntoPeopleGivesWayToThemAndIgnoresLooseThings) {
  AddFlatGround();
  AddBox("Wall", {0, 1.5f, -1}, {20, 3, 0.05f});
  AddBox("Basket", {0, 0.3f, 1.5f}, Vec3(0.6f)).Object().Add<RigidBody>();
  SceneObject& villager = AddVillager({0, 0, 4});
  RunSeconds(1);
  EXPECT_THAT(Walk(kForward * 5.f, 2).back(), IsNear(Vec3(0, 0, 3.4f), 0.01f));
  EXPECT_THAT(listener.Take(), ElementsAre("begin Ground", "begin Villager"));

  PutAt(Vec3(0));
  for (float z = 2; z > -2; z -= 0.03f) {
    const Vec3 before = walker.Position();
    villager.SetPosition({0, 0, z});
    RunFrames(1);
    ASSERT_THAT(walker.Position(), IsNear(before, 0.06f));
    // The wall's face at -0.975 plus the half width gives -0.675, so the villager may press the
    // walker to the wall but not into it.
    ASSERT_GT(walker.Position().z, -0.68);
  }
  EXPECT_THAT(listener.Take(), Contains("begin Villager"));

  villager.SetPosition({5, 0, 5});
  // Dropped onto the villager's head, the walker must end on the ground beside him.
  PutAt({5, 3, 5});
  EXPECT_EQ(Walk(Vec3(0), 2).back().y, 0);
  EXPECT_GT(Distance(walker.Position(), villager.Position()), 0.55);
}

// A footprint longer than it is wide reaches out before the feet, turned as the body is: its front stops at
// walls and people, and it swings clear of a wall when the body turns beside one.
TEST_F(Walking, ReachesForwardAsFarAsItsFootprintWhicheverWayItFaces) {
  AddFlatGround();
  // Now reaches 0.3 behind the feet and 0.8 ahead, so it stops 1.1 short of a villager whose own
  // half width is 0.3.
  box.Resize(Vec3(0.6f, 1.76f, 1.1f), Vec3(0, 0.95f, 0.25f));
  for (const float yaw : {0.f, 90.f, 256.f}) {
    SCOPED_TRACE(yaw);
    const Quat turn = Yaw(yaw);
    PutAt(turn * Vec3(0.f, 0.f, -3.f));
    walker.SetRotation(turn);
    SceneObject& villager = AddVillager(Vec3(0));
    villager.SetRotation(turn);
    Walk(turn * kForward * 3.f, 2);
    EXPECT_THAT(walker.Position(), IsNear(turn * Vec3(0, 0, -1.1f), 0.01f));
    EXPECT_THAT(listener.Take(), Contains("begin Villager"));
    villager.SetActive(false);
  }

  BoxCollider& wall = AddBox("Wall", {0, 1.5f, 0.7f}, {6, 3, 0.2f});
  PutAt(Vec3(0));
  walker.SetRotation(Yaw(90));
  RunFrames(2);
  for (float yaw = 90; yaw >= 0; yaw -= 2) {
    walker.SetRotation(Yaw(yaw));
    RunFrames(1);
    const Vec3 front = walker.Position() + walker.Forward() * 0.8f;
    ASSERT_LT(front.z, 0.6f + 0.01f) << yaw;
  }
  // Facing the wall at z = 0.6 with 0.8 of reach, it has been pushed back to -0.2.
  EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 0, -0.2f), 0.01f));
  wall.SetEnabled(false);
}

}  // namespace
}  // namespace valley
