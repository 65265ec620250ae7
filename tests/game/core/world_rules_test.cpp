/*
 * Plays short scripted games as a mage and checks how the state of the world shapes what villagers
 * say and how places look. Each test sets prestige, a kill count or quest flags, runs driver
 * commands so that the game can react, then reads sentence slots through Line and compares flags
 * or objects. The commands must come between change and check, since the reaction is under test,
 * not the assignment.
 */
#include "game/core/game_manager.h"
#include "game/dialogue/dialogue.h"
#include "game/quests/quest_manager.h"
#include "support/game_test.h"

namespace valley {
namespace {

using testing::StartsWith;

class WorldRules : public GameTest {
 protected:
  void SetUp() override { Begin("mage"); }
  // A slot that nothing has written yet is silent.
  std::string Line(const char* speaker, size_t slot) {
    const std::vector<std::string>& lines = Get<Dialogue>(speaker).sentences;
    // A slot past the end and a slot holding an empty string look alike here, so an expected ""
    // accepts both.
    return slot < lines.size() ? lines[slot] : "";
  }
};

TEST_F(WorldRules, GreetingsFollowPrestigeAndAtTheBottomTheVillageTurnsForGood) {
  const struct {
    int prestige;
    size_t slot;
    const char* line;
  } cases[] = {{24, 6, ""},
               {25, 6, "Thanks for your help"},
               {74, 8, ""},
               {75, 8, "Our village will never forget you"},
               {-24, 6, ""},
               {-25, 6, "I am watching you"},
               {-99, 8, "Get out of this village"},
               {-99, 9, ""}};
  // The cases share one game, so their order matters: slot 6 is filled at 25 and must be empty
  // again at -24, and slot 8 changes its text between 75 and -99.
  for (const auto& [prestige, slot, line] : cases) {
    Play({fmt::format("set prestige {}", prestige), "wait 0.02"});
    EXPECT_EQ(Line("GuardDialogs", slot), line) << prestige;
  }
  EXPECT_FALSE(The<GameManager>().villageAttackedByPlayer);
  // -120 is held at -100 and sets the flag; after that, 50 must change nothing.
  Play({"set prestige -120", "wait 0.02", "set prestige 50", "wait 0.02"});
  EXPECT_TRUE(The<GameManager>().villageAttackedByPlayer);
  EXPECT_EQ(The<PlayerController>().prestige, -100);
}

TEST_F(WorldRules, TheClearedCryptGoesDarkAndStaysSoAfterALoad) {
  The<GameManager>().killedDungeon = 9;
  // The 9 must have become 10 after the first step, and must stay 10, not reach 11, after the
  // load.
  for (const char* step : {"save", "load 0"}) {
    Do(step);
    EXPECT_EQ(The<GameManager>().killedDungeon, 10);
    EXPECT_FALSE(Object("Candle_Wall (9)").Child(1)->IsActive());
    EXPECT_FALSE(Object("Desk").Child(3)->IsActive());
    EXPECT_THAT(Line("Village Merchant", 16), StartsWith("Thank you for the crypt"));
    EXPECT_THAT(Line("Village Merchant", 0), StartsWith("Greetings,mage"));
  }
  EXPECT_THAT(Do("achievements")["unlocked"], testing::Contains("achievement_clear_the_crypt"));
}

// The lines are not saved: a load tells the story again, to the word.
TEST_F(WorldRules, ALoadRetellsWhatHasHappenedAndTheDeadLeaderRestoresPrestige) {
  auto& quests = The<QuestManager>();
  quests.headOfHuntersQuest.questCompleted = quests.headOfRoyalistsQuest.questCompleted = true;
  The<GameManager>().headOfBanditKilled = true;
  // Starting from 40 shows that the 100 expected at the end was raised and not left over.
  Play({"set prestige 40", "save", "load 0"});
  const struct {
    const char* speaker;
    size_t slot;
    std::string line;
  } cases[] = {
      {"Village Merchant", 13,
       "Artelit mushroom is a very valuable thing. And you could just take it to yourself ..."},
      {"Hunter", 3, "Thank you for your help. The mushroom will help you survive the winter"},
      {"Hunter", 4, "We took revenge on Brad"},
      {"RoyalistDialogs", 5,
       "Thank you for your help with the traitor.I did not expect that there are rats of "
       "the Federation among us..."},
      {"RoyalistDialogs", 6, ""},
      {"SimplePeopleDialogs", 18, "The bandits are destroyed? Now we can relax"},
  };
  for (const auto& [speaker, slot, line] : cases) EXPECT_EQ(Line(speaker, slot), line) << speaker << slot;
  EXPECT_EQ(The<PlayerController>().prestige, 100);
}

}  // namespace
}  // namespace valley
