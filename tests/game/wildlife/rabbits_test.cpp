/*
 * Follows the rabbits from their first appearance to the looting of a dead one after a load.
 */
#include "game/wildlife/animal_ai.h"
#include "support/game_test.h"

namespace valley {
namespace {

class Wildlife : public GameTest {
 protected:
  void SetUp() override { Begin("mage"); }
};

TEST_F(Wildlife, FiveRabbitsComeAndRunAndADeadOneCanBeLootedAfterALoad) {
  Do("wait 59");
  // None has come after 59 seconds; all five are there by 379.
  EXPECT_FALSE(GetScene().FindFirst<AnimalAI>());
  Do("wait 320");
  ASSERT_EQ(GetScene().FindAll<AnimalAI>().size(), 5);
  const Vec3 before = The<AnimalAI>().Position();
  Do("wait 1");
  EXPECT_NE(The<AnimalAI>().Position(), before);

  // Death is set by hand, and the wait that follows lets the game act on it before the save.
  The<AnimalAI>().currentHP = 0;
  Play({"wait 1", "save", "load 0", "place Rabbit", "wait 0.1", "press action", "click \"Take all\""});
  EXPECT_EQ(Records()["inventoryData"]["itemName"][1], "Meat");
}

}  // namespace
}  // namespace valley
