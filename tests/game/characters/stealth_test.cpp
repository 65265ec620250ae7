/*
 * Plays a crouching robber to check how watchers notice him and how picking pockets turns out.
 * Each test places a watcher or victim and the player by distance and direction, lets time pass or
 * presses the action button, and reads the detection, the purse or the side's anger. Since the
 * constructor already crouches, pressing crouch again in a test stands the robber up.
 */
#include "cast_test.h"
#include "game/items/inventory.h"
#include "game/items/loot.h"
#include "game/player/player_notices.h"
#include "game/skills/skill_manager.h"

namespace valley {
namespace {

class Stealth : public CastTest {
 protected:
  Stealth() {
    Begin("robber");
    Do("press crouch");
  }
};

TEST_F(Stealth, DetectionMovesOnceASecondByDistanceAngleAndSkill) {
  // Detection starts at 40 and moves twice. At 5 away it gains 20 a step and ends at 80; at 8 it
  // gains 10; a skill of 30 cuts 20 to 14, giving 68. Beyond the angle or the distance it falls
  // instead, by 10 a step, or by 13 with that skill. The guard's stays at 40.
  const struct {
    const char* watcher;
    float distance, angle;
    int skill, afterTwoSteps;
  } cases[] = {{"Bandit1", 5, 0, 0, 80},  {"Bandit1", 8, 0, 0, 60},  {"Bandit1", 5, 0, 30, 68},
               {"Bandit1", 5, 74, 0, 80}, {"Bandit1", 5, 76, 0, 20}, {"Bandit1", 11, 0, 30, 14},
               {"Guard", 5, 0, 0, 40}};
  for (const auto& [watcher, distance, angle, skill, afterTwoSteps] : cases) {
    SCOPED_TRACE(testing::Message() << watcher << " " << distance << " " << angle);
    SendPlayerAway();
    // Facing 90 looks east, straight at the player, so the angle added is how far he stands off
    // the line of sight.
    Put(watcher, Stage(-6, 0), 90 + angle);
    Warrior(watcher).detection = 0;
    driver.Wait(1.1f);
    The<SkillManager>().stealthModify = skill;
    Warrior(watcher).detection = 40;
    PutPlayer(Stage(distance - 6, 0));
    driver.Wait(1.5f);
    EXPECT_EQ(Warrior(watcher).detection, afterTwoSteps);
    EXPECT_FALSE(Player().isDetected);
    if (Object(watcher).Name() == "Bandit1") {
      EXPECT_EQ(The<GameManager>().stealthBar->Value(), afterTwoSteps);
    }
    // Moved far off with nothing detected, so that he does not disturb the next case.
    Object(watcher).SetPosition(Stage(0, -60));
    Warrior(watcher).detection = 0;
  }
}

TEST_F(Stealth, StandingUpBehindABanditStartsAFightThatCountsHimOnce) {
  Put("Bandit1", Stage(0, 0));
  PutPlayer(Stage(0, -4));
  driver.Wait(2);
  EXPECT_FALSE(Player().isDetected);
  Do("press crouch");
  driver.Wait(1);
  EXPECT_TRUE(Warrior("Bandit1").isAlerted);
  EXPECT_EQ(Player().combatEnemies, 1);
}

TEST_F(Stealth, APocketIsEmptiedItemByItemAndThenOfItsGold) {
  Put("Villager2", Stage(0, 0));
  PutPlayer(Stage(0, -1.5f));
  Do("aim Villager2");
  Player().chanceForGrab = 101;
  const int gold = Get<Loot>("Villager2").amountOfGold;
  // Each press takes one egg, and the gold stays until both are gone.
  for (const int eggs : {1, 2}) {
    Do("press action");
    EXPECT_EQ(The<Inventory>().Count("Egg"), eggs);
    EXPECT_EQ(Player().gold, 0);
  }
  Do("press action");
  EXPECT_EQ(Player().gold, gold);
  Do("press action");
  EXPECT_EQ(Player().gold, gold);
  EXPECT_FALSE(Player().isDetected);
}

TEST_F(Stealth, ATheftFromTheFrontFailsAndTurnsTheSide) {
  Put("Royalist1", Stage(0, 0));
  PutPlayer(Stage(0, 1.5f), 180);
  Do("aim Royalist1");
  Player().chanceForGrab = 51;
  Do("press action");
  EXPECT_TRUE(The<GameManager>().royalistAttackedByPlayer);
  EXPECT_EQ(Warrior("Royalist1").objectToAttack, ObjectHandle(Player().Object()));
  EXPECT_TRUE(Player().Notices().pickpocketingWindow->IsActive());
}

}  // namespace
}  // namespace valley
