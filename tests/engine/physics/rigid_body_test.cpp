#include "engine/physics/physics_test.h"

namespace valley {
namespace {

using testing::ElementsAre;

class RigidBodies : public PhysicsTest {
 protected:
  // An arrow that sticks in what it hits.
  Listener& Shoot(Vec3 from, Vec3 velocity) {
    SceneObject& arrow = GetScene().Create("Arrow", from, LookRotation(velocity));
    arrow.Add<BoxCollider>(Vec3(0.04f, 0.04f, 0.8f));
    arrow.Add<MeshCollider>(BoxMesh({0.1f, 0.1f, 0.8f}), MeshCollider::Fit::ConvexHull).SetEnabled(false);
    auto& body = arrow.Add<RigidBody>();
    body.SetContinuous(true);
    body.SetUsesGravity(false);
    body.SetVelocity(velocity);
    auto& listener = arrow.Add<Listener>();
    listener.onBegin = [&arrow, &body, velocity](const Contact& contact) {
      EXPECT_EQ(body.Velocity(), velocity);
      arrow.SetParent(contact.other.Object());
      arrow.Get<MeshCollider>()->SetEnabled(true);
      body.SetKinematic(true);
    };
    return listener;
  }

  // A loaf of bread, as loose things go.
  SceneObject& MakeLoaf(Vec3 at, Quat rotation = FromEuler({0, 30, 0})) {
    SceneObject& loaf = GetScene().Create("Loaf", at, rotation);
    loaf.Add<BoxCollider>(Vec3(0.3f, 0.12f, 0.15f));
    loaf.Add<RigidBody>();
    return loaf;
  }
  std::vector<SceneObject*> MakeLoaves(int count, Vec3 at) {
    std::vector<SceneObject*> loaves;
    for (int i = 0; i < count; ++i) loaves.push_back(&MakeLoaf(at));
    return loaves;
  }
};

TEST_F(RigidBodies, AFastArrowStopsAtTheFirstThingInItsWay) {
  const auto field = AddHills();
  AddBox("Wall", {0, 20, 30}, {30, 10, 0.02f});
  AddBox("Behind", {0, 20, 30.5f}, {30, 10, 0.02f});
  GetScene().Create("Fence", {30, 20, 0}).Add<MeshCollider>(BoxMesh({0.02f, 10, 30}));
  for (int i = 0; i < 60; ++i) {
    SCOPED_TRACE(i);
    const float offset = i * 0.37f - 11;
    const struct {
      std::string name;
      Vec3 point;
    } targets[] = {{"Wall", {offset, 20, 29.99f}},
                   {"Fence", {29.99f, 21, offset}},
                   {"Ground", {offset, field->HeightAt({offset, 9}), 9}}};
    const auto& [name, point] = targets[i % 3];
    const Vec3 from{0, 19, i * 0.1f}, direction = Normalized(point - from);
    Listener& arrow = Shoot(from, direction * 240.f);
    RunFrames(15);
    EXPECT_THAT(arrow.heard, ElementsAre("begin " + name, "end " + name));
    EXPECT_THAT(arrow.point, IsNear(point, 0.08f));
    EXPECT_LT(glm::dot(arrow.normal, direction), 0);
    EXPECT_THAT(arrow.Position(), IsNear(point - direction * 0.4f, 0.08f));
    arrow.Object().SetActive(false);
  }
}

TEST_F(RigidBodies, AnArrowPassesItsShooterAndANearMissAndRidesOnItsVictim) {
  BoxCollider& shooter = AddBox("Shooter", Vec3(0), {0.6f, 1.8f, 0.6f});
  AddBox("Bystander", {0.335f, 0, 8}, {0.6f, 1.8f, 0.6f});
  SceneObject& victim = AddBox("Victim", {0, 0, 21}, {0.6f, 1.8f, 0.6f}).Object();
  auto& victimHears = victim.Add<Listener>();
  Listener& arrow = Shoot(Vec3(0), kForward * 240.f);
  GetPhysics().IgnorePair(*arrow.Get<BoxCollider>(), shooter);
  RunFrames(10);
  victim.SetPosition({5, 0, 21});
  RunFrames(10);
  EXPECT_THAT(arrow.heard, ElementsAre("begin Victim", "end Victim"));
  EXPECT_THAT(victimHears.heard, ElementsAre("begin Arrow", "end Arrow"));
  const auto hit = GetPhysics().Raycast({{5, 5, 20.3f}, -kUp});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Get(), arrow.Get<MeshCollider>().Get());
}

TEST_F(RigidBodies, AnArrowThatDoesNotStickFallsInFrontOfTheWall) {
  AddFlatGround();
  AddBox("Wall", {0, 5, 10}, {40, 10, 0.05f});
  Listener& arrow = Shoot({0, 1.5f, 0}, {0, 0, 240});
  arrow.onBegin = nullptr;
  arrow.Get<RigidBody>()->SetUsesGravity(true);
  RunSeconds(6);
  EXPECT_TRUE(arrow.Get<RigidBody>()->IsAsleep());
  EXPECT_THAT(arrow.Position(), IsNear(Vec3(0, 0, 9.5f), 4));
  EXPECT_LT(arrow.Position().z, 10);
}

TEST_F(RigidBodies, DroppedThingsComeToRestOnHillsAndOnThinTables) {
  const auto field = AddHills();
  AddBox("Table", {0, 5, 30}, {70, 0.04f, 6});
  std::vector<RigidBody*> bodies;
  for (int i = 0; i < 120; ++i) {
    const bool onTable = i % 8 >= 4;
    SceneObject& item = GetScene().Create(
        "Item", {i * 0.5f - 30, onTable ? 6.5f : 4, onTable ? 28.5f + i % 4 : i % 7 * 5 - 20},
        FromEuler(Vec3(37, 53, 71) * float(i)));
    if (i % 4 == 0) item.Add<BoxCollider>(Vec3(0.08f, 1, 0.03f), Vec3(0, 0.3f, 0));
    if (i % 4 == 1) item.Add<SphereCollider>(0.06f);
    if (i % 4 == 2) item.CreateChild("Part").Add<CapsuleCollider>(0.05f, 0.25f);
    if (i % 4 == 3) item.Add<MeshCollider>(BoxMesh({0.2f, 0.02f, 0.3f}), MeshCollider::Fit::ConvexHull);
    bodies.push_back(&item.Add<RigidBody>());
  }
  RunSeconds(6);
  for (size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE(i);
    const Vec3 center = bodies[i]->FindDownward<Collider>()->WorldBounds().Center();
    EXPECT_TRUE(bodies[i]->IsAsleep());
    EXPECT_NEAR(center.y - (i % 8 >= 4 ? 5.02f : field->HeightAt(Flat(center))), 0.07, 0.07);
  }
}

// Things made in one place, as a load or drops in a paused game make them, slide apart into a little heap
// that comes to rest and sleeps, none of them thrown or pushed into the ground. More than a heap could hold
// fall as one thing, each on the ground. Either way each keeps touches with a dozen of the others at most.
// Dropped one after another onto one spot, they lie on each other.
TEST_F(RigidBodies, AFewMadeInOnePlacePartIntoAHeapAndMoreFallAsOne) {
  AddFlatGround();
  const auto drop = [&](Vec3 at) -> Listener& { return MakeLoaf(at).Add<Listener>(); };
  const auto lie = [](const Listener& loaf) { return loaf.Get<BoxCollider>()->WorldBounds().min.y; };

  float x = -20;
  for (const int piled : {2, 8, 30, 400}) {
    SCOPED_TRACE(piled);
    const Vec3 spot{x += 10, 1.5f, 0};
    std::vector<Listener*> pile;
    for (int i = 0; i < piled; ++i) pile.push_back(&drop(spot));
    const bool heap = piled <= 30;
    RunSeconds(3);
    for (const Listener* loaf : pile) EXPECT_LT(glm::length(loaf->Get<RigidBody>()->Velocity()), 0.2f);
    RunSeconds(1);
    size_t touches = 0;
    for (const Listener* loaf : pile) {
      EXPECT_TRUE(loaf->Get<RigidBody>()->IsAsleep());
      EXPECT_GT(lie(*loaf), -0.01f);
      EXPECT_LT(lie(*loaf), heap ? 0.5f : 0.01f);
      EXPECT_LT(glm::length(Flat(loaf->Position() - spot)), 1.5f);
      if (heap) {
        EXPECT_TRUE(std::ranges::none_of(pile, [&](const Listener* other) {
          return other != loaf && Distance(other->Position(), loaf->Position()) < 0.05f;
        }));
      }
      touches += std::ranges::count(loaf->heard, std::string("begin Loaf")) -
                 std::ranges::count(loaf->heard, std::string("end Loaf"));
    }
    // Each touch is heard at both its ends.
    EXPECT_LE(touches, 2 * 12 * pile.size());
    for (const Listener* loaf : pile) loaf->Object().SetActive(false);
  }

  std::vector<Listener*> heap;
  for (int i = 0; i < 30; ++i) {
    heap.push_back(&drop({-5, 1.5f, 0}));
    RunSeconds(0.5f);
  }
  RunSeconds(3);
  int onOthers = 0;
  for (const Listener* loaf : heap) {
    EXPECT_TRUE(loaf->Get<RigidBody>()->IsAsleep());
    EXPECT_GT(lie(*loaf), -0.01);
    onOthers += lie(*loaf) > 0.1f;
  }
  EXPECT_GT(onOthers, 10);
}

// Parting moves them level, no faster than 0.6 m/s, and gives them no speed, so nothing leaves a heap flying.
// Once they are no longer one inside the other, their touches push them the last bit apart.
TEST_F(RigidBodies, ThingsMadeInOnePlacePartSlowlyAndKeepNoSpeed) {
  AddFlatGround();
  const std::vector<SceneObject*> heap = MakeLoaves(8, {0, 0.06f, 0});
  for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
    std::vector<Vec2> before;
    for (const SceneObject* loaf : heap) before.push_back(Flat(loaf->Position()));
    RunFrames(1);
    for (size_t i = 0; i < heap.size(); ++i) {
      SCOPED_TRACE(frame);
      const float speed = glm::length(Flat(heap[i]->Position()) - before[i]) * kFramesPerSecond;
      if (frame >= 1 && frame <= 3) EXPECT_NEAR(speed, 0.6f, 0.05f);
      EXPECT_LT(glm::length(Flat(heap[i]->Get<RigidBody>()->Velocity())), 0.2f);
    }
  }
  for (const SceneObject* loaf : heap) {
    EXPECT_TRUE(std::ranges::none_of(heap, [&](const SceneObject* other) {
      return other != loaf && Distance(other->Position(), loaf->Position()) < 0.05f;
    }));
  }
}

// A pile that has fallen as one, thinned until a heap could hold what is left, parts into one.
TEST_F(RigidBodies, WhatIsLeftOfAPileOnceSomeAreTakenPartsIntoAHeap) {
  AddFlatGround();
  std::vector<SceneObject*> pile = MakeLoaves(60, {0, 1.5f, 0});
  RunSeconds(3);
  const auto together = [&] {
    return std::ranges::count_if(pile, [&](const SceneObject* loaf) {
      return Distance(loaf->Position(), pile.front()->Position()) < 0.05f;
    });
  };
  EXPECT_EQ(together(), 60);
  for (int i = 0; i < 15; ++i) pile[i]->Destroy();
  pile.erase(pile.begin(), pile.begin() + 15);
  RunSeconds(6);
  for (const SceneObject* loaf : pile) {
    EXPECT_TRUE(loaf->Get<RigidBody>()->IsAsleep());
    EXPECT_LT(glm::length(Flat(loaf->Position())), 1.5f);
    EXPECT_GT(loaf->Get<BoxCollider>()->WorldBounds().min.y, -0.01f);
  }
  EXPECT_EQ(together(), 1);
}

// As a load makes them again: a heap that has come to rest, made anew where each of its things lay, stays as
// it was.
TEST_F(RigidBodies, AHeapMadeAgainWhereItLayStaysThere) {
  AddFlatGround();
  std::vector<SceneObject*> heap = MakeLoaves(20, {0, 1.5f, 0});
  RunSeconds(5);
  for (int load = 0; load < 3; ++load) {
    SCOPED_TRACE(load);
    std::vector<Transform> lay;
    for (SceneObject* loaf : heap) {
      lay.push_back(loaf->World());
      loaf->Destroy();
    }
    RunFrames(1);
    for (size_t i = 0; i < heap.size(); ++i) heap[i] = &MakeLoaf(lay[i].position, lay[i].rotation);
    RunSeconds(5);
    for (size_t i = 0; i < heap.size(); ++i) {
      EXPECT_TRUE(heap[i]->Get<RigidBody>()->IsAsleep());
      EXPECT_LT(Distance(heap[i]->Position(), lay[i].position), 0.02f);
    }
  }
}

TEST_F(RigidBodies, ComeAndGoAndWakeWhenTheirSupportIsTaken) {
  AddFlatGround();
  BoxCollider& shelf = AddBox("Shelf", {0, 2, 0}, {2, 0.2f, 2});
  SceneObject& item = GetScene().Create("Item", {0, 9, 0});
  auto& part = item.CreateChild("Part").Add<BoxCollider>(Vec3(0.2f));
  EXPECT_EQ(&part.BodyObject(), &part.Object());
  auto& listener = item.Add<Listener>();
  RunFrames(5);
  auto& body = item.Add<RigidBody>();
  EXPECT_EQ(&part.BodyObject(), &item);
  RunSeconds(1);
  EXPECT_NEAR(body.Velocity().y, -9.81, 0.01);
  RunSeconds(2);
  EXPECT_TRUE(body.IsAsleep());
  EXPECT_NEAR(item.Position().y, 2.2, 0.01);
  EXPECT_THAT(listener.Take(), ElementsAre("begin Shelf"));

  shelf.Object().Destroy();
  RunSeconds(2);
  EXPECT_NEAR(item.Position().y, 0.1, 0.01);
  item.SetPosition({5, -3, 5});
  RunSeconds(2);
  EXPECT_NEAR(item.Position().y, 0.1, 0.02);

  body.Remove();
  RunFrames(1);
  item.SetPosition({0, 9, 0});
  RunSeconds(1);
  EXPECT_EQ(item.Position().y, 9);
}

// While a body moves on what it touches, its scripts hear that the touch stays; so does one that comes after
// scripts that do not listen.
TEST_F(RigidBodies, HearEachStepThatATouchStays) {
  struct Deaf final : Script {};
  AddFlatGround();
  SceneObject& loaf = MakeLoaf({0, 0.3f, 0});
  loaf.Add<Deaf>();
  RunSeconds(0.5f);
  loaf.Get<RigidBody>()->SetVelocity({1, 0, 0});
  RunFrames(2);
  auto& listener = loaf.Add<Listener>();
  RunFrames(4);
  EXPECT_EQ(listener.stays, 4);
}

}  // namespace
}  // namespace valley
