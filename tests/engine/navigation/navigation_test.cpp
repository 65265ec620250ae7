/*
 * Bakes laid-out scenery and asks the mesh directly for paths and nearest points, without agents
 * walking. The tests cover what counts as an obstacle, how a path reports a goal it can't reach,
 * and how far a mesh extends in space and beyond the life of its scene. Scenery has to be added
 * before the bake, since the queries are answered from the baked mesh.
 */
#include "engine/base/error.h"
#include "engine/navigation/navigation_yard.h"
#include "engine/physics/walking_body.h"

namespace valley {
namespace {

using NavigationTest = NavigationYard;
using enum Path::Status;

TEST_F(NavigationTest, OnlySolidSceneryOnTheBakedLayersIsInTheWay) {
  AddGround();
  const auto wallAt = [&](float x) -> BoxCollider& { return AddBlock({x, 0, 0}, {6, 3, 1}); };
  wallAt(-24);
  wallAt(-16).SetTrigger(true);
  wallAt(-8).Object().SetLayer(Layer{9});
  wallAt(0).Object().Add<WalkingBody>();
  wallAt(8).Object().SetActive(false);
  wallAt(16).Object().Add<NavAgent>();
  GetNavigation().Bake();

  // Straight through is 8. Round the bare corners of a wall 6 wide and 1 thick it is 10.2, and
  // keeping clear of them brings it to about 10.8.
  const auto lengthAt = [&](float x) { return GetNavigation().FindPath({x, 0, -4}, {x, 0, 4}).Length(); };
  EXPECT_NEAR(lengthAt(-24), 10.8f, 0.8f);
  for (const float x : {-16, -8, 0, 8, 16}) EXPECT_NEAR(lengthAt(x), 8, 0.01f) << x;
}

TEST_F(NavigationTest, DoorwaysStayOpenHoweverTheyAreTurned) {
  AddGround(48);
  const auto site = [](int i) {
    const int row = i / 7, column = i % 7;
    // The uneven spacing puts each house at a different offset from whole coordinates, besides the
    // 7.5 degrees that each is turned further than the last.
    return Vec3(column * 12.03f - 36, 0, row * 12.07f - 36);
  };
  for (int i = 0; i < 49; ++i) AddHouse(site(i), i * 7.5f);
  GetNavigation().Bake();
  for (int i = 0; i < 49; ++i)
    EXPECT_EQ(GetNavigation().FindPath({44, 0, 44}, site(i)).status, Complete) << i;
}

TEST_F(NavigationTest, TellsHowFarAPathGets) {
  // Level up to x = 20, then rising 1.5 for each unit to a height of 6 at x = 24, too steep to
  // walk.
  AddGround(30, [](Vec2 place) { return std::clamp((place.x - 20) * 1.5f, 0.f, 6.f); });
  AddHouse({0, 0, 10});
  AddBlock({-10, -1, 0}, {6, 9, 6});
  GetNavigation().Bake();
  // The miss is the widest horizontal gap allowed between the path's end and the goal. On the roof
  // it is zero although the path is partial, because the path ends on the floor right below.
  const struct {
    const char* goal;
    Vec3 to;
    Path::Status status;
    float miss;
  } cases[] = {{"open ground", {5, 0, 0}, Complete, 0},
               {"above the ground", {5, 1, 0}, Complete, 0},
               {"below the ground", {5, -1, 0}, Complete, 0},
               {"against a wall", {-6.9f, 0, 0}, Complete, 0.7f},
               {"under a roof", {0, 1, 10}, Complete, 0},
               {"on a roof", {0, 2.6f, 10}, Partial, 0},
               {"inside a block", {-10, 0, 0}, Partial, 3.8f},
               {"up a cliff", {27, 6, 0}, Partial, 8},
               {"off the map", {0, 0, 90}, None},
               {"no number", Vec3(std::nanf("")), None}};
  for (const auto& [goal, to, status, miss] : cases) {
    SCOPED_TRACE(goal);
    const Path path = GetNavigation().FindPath({0, 0, -10}, to);
    ASSERT_EQ(path.status, status);
    if (!path.Exists()) continue;
    EXPECT_THAT(path.corners.front(), IsNear(Vec3(0, 0, -10), 0.2f));
    EXPECT_THAT(Flat(path.corners.back()), IsNear(Flat(to), miss + 0.01f));
    EXPECT_LT(path.corners.back().y, 0.5f);
  }
  // The block's sides are 3 away from its centre, beyond the search distance of 2.
  EXPECT_FALSE(GetNavigation().NearestPoint({-10, 0, 0}, 2));
  // The roof is part of the mesh even though no path leads up to it.
  EXPECT_THAT(GetNavigation().NearestPoint({0, 2, 10}, 2).value(), IsNear(Vec3(0, 2.6f, 10), 0.2f));
}

TEST_F(NavigationTest, AMeshCoversItsRegionAndOutlivesItsScene) {
  AddGround();
  const auto mesh = GetNavigation().Bake({.region = {{-10, 0, -10}, {15, 0, 15}}});
  // The next scene has no ground and bakes nothing, so whatever it finds comes from the shared
  // mesh.
  engine.AddScene("Next", [&](Scene& scene, auto&&...) { scene.GetNavigation().Use(mesh); });
  engine.LoadScene("Next");
  EXPECT_EQ(GetNavigation().FindPath({-9, 0, -9}, {14, 0, 14}).status, Complete);
  // The region ends at x = 15 and the search from 18 reaches back to 16, though the ground itself
  // went on to 30.
  EXPECT_FALSE(GetNavigation().NearestPoint({18, 0, 0}, 2));
}

TEST_F(NavigationTest, BakesNothingFromNothingAndRefusesTooMuch) {
  GetNavigation().Bake();
  EXPECT_FALSE(GetNavigation().FindPath(Vec3(0), kRight).Exists());
  AddBlock(Vec3(0), {1e5f, 1, 1e5f});
  EXPECT_THROW(GetNavigation().Bake(), Error);
}

}  // namespace
}  // namespace valley
