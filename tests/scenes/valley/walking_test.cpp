/*
 * Walks the real player through the valley by the driver's commands and checks that sites can be
 * reached, that no heading leads out of bounds or below the ground, and that aiming finds its
 * target. The warriors are switched off before each test, so nobody interferes.
 */
#include "game/characters/guard_ai.h"
#include "scenes/assets.h"
#include "support/game_test.h"

namespace valley {
namespace {

// In a valley without warriors, who would have a say in the matter.
class WalkingTheValley : public GameTest {
 protected:
  void SetUp() override {
    Begin("paladin");
    for (const auto& warrior : GetScene().FindAll<GuardAI>()) warrior->Object().SetActive(false);
  }
  Vec3 Feet() { return Object("Player").Position(); }
};

TEST_F(WalkingTheValley, EveryOutdoorSiteCanBeReachedOnFoot) {
  for (const char* site : {"Post HeadOfHunters", "Spot Mushroom", "Post UndeadMage", "SoloveyMeetingPoint",
                           "Post Bandit Merchant", "Post HeadOfBandit", "RoyalistCamp", "PatrolRoyalistPlace",
                           "Spot Crate Tower 2", "Spot Strange book", "RepublicansCamp", "LP", "Cage 1"}) {
    Do(fmt::format("walk \"{}\"", site));
    EXPECT_THAT(Feet(), IsNear(Object(site).Position(), 3)) << site;
  }
  Do("walk 175 213");
  EXPECT_THAT(Feet(), IsNear(Vec3(175, 24, 213), 1));
}

TEST_F(WalkingTheValley, NoHeadingLeadsOutOfItOrThroughTheGround) {
  const HeightField& ground = *GetAssets().valley.landscape.ground;
  const auto walkOn = [&](Vec2 from, int yaw, int seconds) {
    // The stick is pushed forward once and stays so while the seconds are counted.
    Play({fmt::format("place {} {} {} {}", from.x, ground.HeightAt(from), from.y, yaw), "stick move 0 1"});
    for (int second = 0; second < seconds; ++second) {
      Do("wait 1");
      // A failed assertion leaves only this lambda, so the remaining headings are still tried.
      ASSERT_GT(Feet().y, ground.HeightAt(Flat(Feet())) - 0.5f) << yaw;
    }
    const Vec3 end = Feet();
    EXPECT_GT(end.x, -175) << yaw;
    EXPECT_LT(end.x, 250) << yaw;
    EXPECT_GT(end.z, -203) << yaw;
    EXPECT_LT(end.z, 241) << yaw;
  };
  // Starts 120 out from (40, 20) and keeps walking outwards: yaw 0 begins at (40, 140). Steps of
  // 20 degrees give 18 headings.
  for (int yaw = 0; yaw < 360; yaw += 20) walkOn(Vec2(40, 20) + Flat(Yaw(yaw) * kForward) * 120.f, yaw, 40);
  walkOn({176, 220}, 12, 20);  // up the road out
}

TEST_F(WalkingTheValley, AimingAndPlacingPutTheCrosshairOnTheTarget) {
  // Turns the view away first, so that aiming has something to do.
  Play({"walk Faye", "stick look 1 1", "wait 1", "stick look 0 0"});
  EXPECT_FALSE(Shows("Faye"));
  Play({"aim Faye"});
  EXPECT_TRUE(Shows("Faye"));
  Play({"place Cauldron", "wait 0.1"});
  EXPECT_TRUE(Shows("Cauldron"));
  Do("press action");
  EXPECT_THAT(FailureOf("walk Faye"), testing::HasSubstr("interrupted"));
}

}  // namespace
}  // namespace valley
