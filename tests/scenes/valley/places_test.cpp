/*
 * Puts the whole valley into a scene and checks its places by walking paths and by rays: posts can
 * be reached, workers face their work, and the crypt is closed but for its doors. The tests take
 * their positions from the markers in the valley's placements, from the workers' trades and from
 * two fixed points at the crypt's doors. Paths need the navigation baked first, while the rays go
 * straight to physics.
 */
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "game/characters/trades.h"
#include "scenes/valley/valley.h"
#include "support/engine_test.h"

namespace valley {
namespace {

const Vec3 kCryptArrival{290, 27.4f, -3};
const Vec3 kCryptExit{-8, 21.9f, 105};

class PlacesTest : public EngineTest {
 protected:
  // The valley is a member with its own initialiser, so it is complete before this body uses it,
  // though it is declared further down.
  PlacesTest() { AddValley(GetScene(), valley); }

  // An empty result counts as a failure; otherwise a loop over a prefix that matches nothing would
  // pass without testing anything.
  std::vector<PlacedThing> Markers(std::string_view prefix) const {
    std::vector<PlacedThing> markers = valley.places.placements;
    std::erase_if(markers, [&](const PlacedThing& one) { return !one.name.starts_with(prefix); });
    EXPECT_FALSE(markers.empty()) << prefix;
    return markers;
  }
  // The ray leaves 1.5 above the point given, about the height of the eyes.
  std::optional<RayHit> Look(Vec3 foot, Vec3 direction) {
    return GetScene().GetPhysics().Raycast({foot + kUp * 1.5f, direction});
  }

  const Valley valley = MakeValley();
};

TEST_F(PlacesTest, EveryPostAndRouteCanBeWalkedTo) {
  Navigation& navigation = GetScene().GetNavigation();
  navigation.Bake();
  for (const auto prefix : {"Post ", "Route ", "Spot Crate Tower"}) {
    for (const PlacedThing& marker : Markers(prefix)) {
      SCOPED_TRACE(marker.name);
      const Vec3 goal = marker.place.position;
      // Markers beyond x = 280 are sought from the arrival point in the crypt at x = 290, the
      // others from the exit at x = -8.
      const Path path = navigation.FindPath(goal.x > 280 ? kCryptArrival : kCryptExit, goal);
      ASSERT_EQ(path.status, Path::Status::Complete);
      EXPECT_THAT(path.corners.back(), IsNear(goal, 0.4f));
    }
  }
}

TEST_F(PlacesTest, WorkersCanReachTheirWorkAndFaceIt) {
  const struct {
    std::string_view worker;
    size_t spot;
    const char* work;
  } cases[] = {{"VillageWorker1", 0, "masons_stone"},
               {"VillageWorker1", 1, "masons_stone"},
               {"VillageWorker2", 0, "anvil"},
               {"VillageWorker2", 1, "workbench"}};
  Navigation& navigation = GetScene().GetNavigation();
  navigation.Bake();
  for (const auto& [worker, spot, work] : cases) {
    SCOPED_TRACE(work);
    const auto& [foot, yaw] = TradeOf(worker)->spots[spot];
    const Path path = navigation.FindPath(kCryptExit, foot);
    ASSERT_EQ(path.status, Path::Status::Complete);
    EXPECT_THAT(path.corners.back(), IsNear(foot, 0.4f));
    // Taking kUp away lowers the ray from 1.5 to 0.5 above the foot, so that it meets low things
    // such as a workbench.
    const auto hit = Look(foot - kUp, Yaw(yaw) * kForward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Name(), work);
    EXPECT_LT(hit->distance, 1.2f);
  }
}

TEST_F(PlacesTest, TheCageStandsOpenUntilItsDoorIsShown) {
  SceneObject& cage = *GetScene().Find("Cage 1");
  const Transform place = Markers("Cage 1").front().place;
  // Shoots back from 2 in front of the cage, in the cage's own axes. With the door hidden the ray
  // passes the cage's origin, hence more than 2; the door, child 1, stops it within 1.
  const auto distanceIn = [&] {
    return Look(place.Apply({0.15f, 0.3f, 2}), place.rotation * -kForward).value().distance;
  };
  EXPECT_GT(distanceIn(), 2);
  cage.Child(1)->SetActive(true);
  EXPECT_LT(distanceIn(), 1);
}

TEST_F(PlacesTest, TheCryptIsSealed) {
  const Bounds region = valley.places.interiors.at(0);
  for (const PlacedThing& cell : Markers("crypt_bay")) {
    // 13 pitches by 52 yaws make 676 rays from each bay.
    for (int pitch = -90; pitch <= 90; pitch += 15) {
      for (int yaw = 0; yaw < 360; yaw += 7) {
        const auto hit = Look(cell.place.position, FromEuler({pitch, yaw, 0}) * kForward);
        const auto where = [&] {
          return fmt::format("{}, pitch {}, yaw {}", testing::PrintToString(cell.place.position), pitch, yaw);
        };
        ASSERT_TRUE(hit) << where();
        // Clamping leaves a point unchanged only if it already lies within the region, so this
        // checks all three axes at once.
        ASSERT_EQ(glm::clamp(hit->point, region.min, region.max), hit->point) << where();
      }
    }
  }
}

TEST_F(PlacesTest, NothingStandsBeforeTheCryptsDoors) {
  for (const auto& [from, way, door] :
       {std::tuple{kCryptExit, -kRight, "TPPointCrypt"}, {kCryptArrival, Vec3(-1, 0, 3), "TPPointDungeon"}}) {
    const auto hit = Look(from, way);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Name(), door);
    EXPECT_GT(hit->distance, 3);
  }
}

}  // namespace
}  // namespace valley
