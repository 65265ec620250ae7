/*
 * Checks the conventions for rotations and the arithmetic of nested transforms. Results are
 * compared within a small tolerance, since they come from float calculations.
 */
#include "support/engine_test.h"

namespace valley {
namespace {

TEST(Space, IsLeftHandedWithRollThenPitchThenYaw) {
  const struct {
    Vec3 euler, forward, up;
  } cases[] = {
      {{0, 90, 0}, kRight, kUp},   {{90, 0, 0}, -kUp, kForward},    {{0, 0, 90}, kForward, -kRight},
      {{90, 90, 0}, -kUp, kRight}, {{0, 90, 90}, kRight, kForward},
  };
  for (const auto& [euler, forward, up] : cases) {
    SCOPED_TRACE(testing::PrintToString(euler));
    EXPECT_THAT(FromEuler(euler) * kForward, IsNear(forward, 1e-5f));
    EXPECT_THAT(FromEuler(euler) * kUp, IsNear(up, 1e-5f));
    // The tolerance is wider because the sine is flat at a pitch of 90, where a tiny rounding
    // error becomes a much larger angle.
    EXPECT_THAT(ToEuler(FromEuler(euler)), IsNear(euler, 0.05f));
    EXPECT_THAT(LookRotation(forward, up) * kUp, IsNear(up, 1e-5f));
  }
  // Negative angles come back a full turn higher: -20 as 340.
  EXPECT_THAT(ToEuler(FromEuler({-20, -3.456f, 200})), IsNear(Vec3(340, 356.544f, 200), 1e-3f));
}

using Transforms = EngineTest;

TEST_F(Transforms, ChildrenFollowTheirParentAndCanKeepTheirPlaceWhenMoved) {
  SceneObject& cart = GetScene().Create("Cart", {10, 0, 0}, Yaw(90));
  cart.SetLocalScale(Vec3(2));
  SceneObject& lamp = cart.CreateChild("Lamp");
  lamp.SetLocalPosition({0, 1, 1});
  // Scale 2 makes the offset (0, 2, 2), yaw 90 turns it to (2, 2, 0), and the cart's place adds 10
  // to x.
  EXPECT_THAT(lamp.Position(), IsNear(Vec3(12, 2, 0), 1e-5f));

  SceneObject& arrow = GetScene().Create("Arrow", {11, 1, 0});
  arrow.SetParent(lamp);
  EXPECT_THAT(arrow.Position(), IsNear(Vec3(11, 1, 0), 1e-5f));
  EXPECT_THAT(arrow.Forward(), IsNear(kForward, 1e-5f));
  EXPECT_THAT(arrow.World().scale, IsNear(Vec3(1), 1e-5f));

  cart.SetPosition({10, 0, 5});
  EXPECT_THAT(arrow.Position(), IsNear(Vec3(11, 1, 5), 1e-5f));
  // The arrow hangs below the cart by way of the lamp, so this would close a loop.
  EXPECT_ANY_THROW(cart.SetParent(arrow));
}

}  // namespace
}  // namespace valley
