#include "scenes/valley/landscape.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "names/tags.h"
#include "support/engine_test.h"

namespace valley {
namespace {

using LandscapeTest = EngineTest;

TEST_F(LandscapeTest, BoundsCloseTheValleyAllRound) {
  Landscape bounds = MakeLandscape();
  bounds.trunks.clear();
  bounds.obstacles.clear();
  AddLandscape(GetScene(), bounds);
  GetScene().Find<HeightFieldCollider>("Land")->SetEnabled(false);

  // From the village square and from the road out, as low as any ground and as high as any cliff.
  for (const Vec3 from : {Vec3(62, 15, 40), Vec3(175, 26, 215), Vec3(62, 80, 40)}) {
    for (float yaw = 0; yaw < 360; yaw += 0.1f) {
      const auto hit = GetScene().GetPhysics().Raycast({from, Yaw(yaw) * kForward});
      ASSERT_TRUE(hit) << yaw;
      ASSERT_TRUE(hit->collider->Object().HasTag(tag::kCantPass))
          << yaw << ": " << hit->collider->Object().Name();
    }
  }
}

}  // namespace
}  // namespace valley
