/*
 * Plays the village's quests from the first talk to the reward, then makes several of them fail. A
 * quest is taken with Talk, checked with ExpectStage after each step, and closed with HandIn,
 * which gives the gold and prestige to compare. Both helpers save and load, so the later steps of
 * a test run on a loaded game.
 */
#include "game/player/player_notices.h"
#include "game/quests/story_test.h"

namespace valley {
namespace {

using Q = QuestManager;
using VillageQuests = StoryTest;

TEST_F(VillageQuests, TheTowerPaysByTheAnswerThatWasGiven) {
  // The answer decides the pay. For the robber, asking for money turns 120 gold and 15 prestige
  // into 240 and 0; the paladin's answer gives 30 prestige and no gold, and the mage's trades the
  // gold for a skill point.
  const struct {
    const char *heroClass, *answer, *item;
    Gain gain;
    int skillPoints;
  } cases[] = {
      {"robber", "I will help you", "Cavalry helmet", {120, 15}, 0},
      {"robber", "I will help you,but not for free", "Cavalry helmet", {240, 0}, 0},
      {"paladin", "I will do my best", "Iron helmet", {0, 30}, 0},
      {"mage", "I will help,but I need knowledge", "Stamina recover", {0, 15}, 1},
  };
  for (const auto& [heroClass, answer, item, gain, skillPoints] : cases) {
    SCOPED_TRACE(answer);
    Begin(heroClass);
    Talk("HeadOfGuard", {"Do you need a help?", answer, "Let's do this"});
    ExpectStage(&Q::headOfGuardQuest, tower_stage::kTaken, "WatchtowerBandit");
    // Two of the three bandits are not enough: the stage stays, and the compass keeps to the one
    // still alive.
    Kill({"WatchtowerBandit2", "WatchtowerBandit3"});
    ExpectStage(&Q::headOfGuardQuest, tower_stage::kTaken, "WatchtowerBandit");
    Kill({"WatchtowerBandit"});
    ExpectStage(&Q::headOfGuardQuest, tower_stage::kTowerFreed, "HeadOfGuard");
    // Counted beforehand, so that an item the hero already has does not disturb the check.
    const int carried = Carried(item);
    Do("set experience -1000");  // so that no level brings a skill point
    const int points = Player().skillPoints;
    EXPECT_EQ(HandIn(&Q::headOfGuardQuest, "HeadOfGuard", {"Well,we did it"}), gain);
    EXPECT_EQ(Carried(item), carried + 1);
    // The reward brings 200 experience: -1000 + 200 = -800, still below zero.
    EXPECT_EQ(Player().experience, -800);
    EXPECT_EQ(Player().skillPoints, points + skillPoints);
  }
}

TEST_F(VillageQuests, TheSupplyWaitsForRoomInTheBag) {
  Begin("paladin");
  Talk("VillageHead", {"Where I can find job?", "I will help you"});
  ExpectStage(&Q::headOfVillageQuest, supply_stage::kTaken, "VillageHead");
  Do("give Meat 12");
  // Daggers take up the slots that are left after the meat, so that the reward finds no room.
  Do(fmt::format("give Dagger {}", kBagSlots - The<Inventory>().filledSlots));
  Talk("VillageHead", {"I have meat for you"});
  // With a full bag the same answer must change nothing: the quest stays active and the 12 Meat
  // are not taken.
  EXPECT_TRUE(Quests().headOfVillageQuest.isActive);
  EXPECT_EQ(Carried("Meat"), 12);

  // Taking one item out of the last slot makes the room for the sword.
  The<Inventory>().Remove(*The<Inventory>().images.back(), 1);
  EXPECT_EQ(HandIn(&Q::headOfVillageQuest, "VillageHead", {"I have meat for you"}), Gain(80, 15));
  // The quest takes 10 of the 12.
  EXPECT_EQ(Carried("Meat"), 2);
  EXPECT_EQ(Carried("Big iron sword"), 1);
}

TEST_F(VillageQuests, TheMushroomGrowsOnceItIsAskedFor) {
  Begin("robber");
  // The mushroom is not in the scene until the quest is taken, so it cannot be picked beforehand.
  EXPECT_FALSE(GetScene().Find("Artelis mushroom"));
  Talk("HeadOfHunters", {"Do you need a help?", "I will help you,if you pay well"});
  ExpectStage(&Q::headOfHuntersQuest, mushroom_stage::kTaken, "Spot Mushroom");
  Use("Artelis mushroom");
  ExpectStage(&Q::headOfHuntersQuest, mushroom_stage::kMushroomFound, "HeadOfHunters");
  // Checked after the load inside ExpectStage, so a picked mushroom must not grow again from the
  // save.
  EXPECT_FALSE(GetScene().Find("Artelis mushroom"));
  EXPECT_EQ(HandIn(&Q::headOfHuntersQuest, "HeadOfHunters", {"I have mushroom"}), Gain(200, 0));
  EXPECT_EQ(Carried("Artelis mushroom"), 0);
}

TEST_F(VillageQuests, TheSurveysAnswerCountsOnlyAtItsEnd) {
  Begin("robber");
  Talk("Librarian", {"Which books do you have?", "I will pass it,but not for free"});
  ExpectStage(&Q::librarianSurveyQuest, survey_stage::kTaken, "Librarian");
  // The journal promises 50 at this point, although the finished survey pays 400 below.
  EXPECT_EQ(Quests().librarianSurveyQuest.entry->goldReward, 50);
  // Talk clicks these by their text, one after another, so they must stand in the order in which
  // the survey asks.
  const Words answers{"I'm ready",
                      "Eternal Empire",
                      "402",
                      "Strengthening national liberation movements",
                      "Jacob von DeLune",
                      "887",
                      "1073",
                      "Low standard of living. Striving for democracy",
                      "The Federation",
                      "Vladimir Chikenko",
                      "The beginning of the revival of Lavania"};
  EXPECT_EQ(HandIn(&Q::librarianSurveyQuest, "Librarian", answers), Gain(400, 0));
}

TEST_F(VillageQuests, APaladinCleansesTheShrine) {
  Begin("paladin");
  Talk("Priest", {"Do you need a help?", "I will help you"});
  ExpectStage(&Q::paladinSpecialQuest, shrine_stage::kTaken, "UndeadMage");
  // All five undead are killed before the stage is checked; the compass had named only UndeadMage.
  Kill({"UndeadMelee1", "UndeadMelee2", "UndeadMelee3", "UndeadMage", "UndeadArcher"});
  ExpectStage(&Q::paladinSpecialQuest, shrine_stage::kUndeadDestroyed, "ArtelitStone");
  Talk("ArtelitStone", {"Who are you?", "No,I don't", "What we may do?", "Yes,my Lord"});
  // Gives the game time to finish with the stone, which must be gone from the scene afterwards.
  driver.Wait(2);
  ExpectStage(&Q::paladinSpecialQuest, shrine_stage::kStoneHeard, "Priest");
  EXPECT_FALSE(GetScene().Find("ArtelitStone"));
  Use("Artelit sword");
  EXPECT_EQ(Carried("Artelit sword"), 1);
  EXPECT_EQ(HandIn(&Q::paladinSpecialQuest, "Priest", {"I have spoken with Artelit..."}), Gain(100, 20));
}

TEST_F(VillageQuests, TheCompassLeadsAMageThroughTheCrypt) {
  // Walks the hero from a given place straight ahead onto a pad. A missed pad is not reported
  // here; the compass target in the next ExpectStage shows it.
  const auto stepOnto = [&](const std::string& pad, const std::string& from) {
    Do("place " + from);
    Do("aim " + pad);
    const Vec3 start = Player().Position();
    Do("stick move 0 1");
    // A distance of 100 from the start is taken as the sign of the teleport. The limit of 300
    // frames ends the walk if it does not happen.
    for (int frame = 0; frame < 300 && Distance(Player().Position(), start) < 100; ++frame) driver.RunFrame();
    // The stick keeps its position until it is set again, so it is released before the next step.
    Do("stick move 0 0");
  };
  const std::string outside = "-8 22 105", inside = "290 27.5 -3";
  Begin("mage");
  Talk("Librarian", {"Do you need a help?", "I will help you"});
  ExpectStage(&Q::librarianSpecialQuest, crypt_stage::kTaken, "LP");
  stepOnto("TPPointCrypt", outside);
  // Still kTaken, yet the target has changed: it depends on which side of the pad the hero is as
  // well as on the stage.
  ExpectStage(&Q::librarianSpecialQuest, crypt_stage::kTaken, "UndeadMage (1)");
  Kill({"UndeadMage (1)", "UndeadMelee3 (4)", "UndeadMelee3 (5)", "UndeadArcher (3)"});
  // The kill alone does not yield the book; it has to be taken from the body before kBookFound.
  Plunder("UndeadMage (1)");
  ExpectStage(&Q::librarianSpecialQuest, crypt_stage::kBookFound, "TPPointDungeon");
  stepOnto("TPPointDungeon", inside);
  // The same holds on the way back: inside, the compass names the exit pad, and outside, the
  // Librarian.
  ExpectStage(&Q::librarianSpecialQuest, crypt_stage::kBookFound, "Librarian");
  EXPECT_EQ(HandIn(&Q::librarianSpecialQuest, "Librarian", {"I have something interesting..."}),
            Gain(150, 20));
  EXPECT_EQ(Carried("Old book"), 0);
}

TEST_F(VillageQuests, FailWithTheirGiverOrWithTheVillagesTrust) {
  Begin("paladin");
  Talk("HeadOfGuard", {"Do you need a help?", "I will help you", "Let's do this"});
  Talk("VillageHead", {"Where I can find job?", "I will help you"});
  Talk("Librarian", {"Which books do you have?", "I will answer on the survey"});
  Talk("Priest", {"Do you need a help?", "I will help you"});
  Kill({"Priest"});
  EXPECT_EQ(Shown(Player().Notices().questFailed), "Quest failed:Shrine");
  // Four quests were taken besides the one that Begin brings, which makes five; the Priest's death
  // removes his and leaves four.
  EXPECT_EQ(Quests().containerForList->ChildCount(), 4);
  Reload();

  ClickInJournal("Find Dragon scroll");
  // The loss of trust ends the other three village quests at once. The notice is left naming the
  // Survey, and one entry remains.
  Do("set prestige -100");
  driver.Wait(0.1f);
  EXPECT_EQ(Shown(Player().Notices().questFailed), "Quest failed:Survey");
  EXPECT_EQ(Quests().containerForList->ChildCount(), 1);
  Reload();
}

// The notice would stand over the window; what failed is still written in it for later.
TEST_F(VillageQuests, FailWithoutANoticeWhileAWindowIsOpen) {
  Begin("robber");
  Talk("HeadOfGuard", {"Do you need a help?", "I will help you", "Let's do this"});
  Do("press journal");
  Do("set prestige -100");
  // The failure follows from the prestige while the game runs, so some time has to pass even with
  // the journal open.
  driver.Wait(0.1f);
  EXPECT_FALSE(Quests().headOfGuardQuest.entry);
  EXPECT_FALSE(Player().Notices().questFailed->IsActive());
  // Shown would give an empty string for an inactive label, so the text is read directly.
  EXPECT_EQ(Player().Notices().questFailed->FindDownward<Text>()->text, "Quest failed:Kill bandits");
}

}  // namespace
}  // namespace valley
