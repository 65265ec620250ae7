/*
 * Checks, for one hero class at a time, that the class's own answer to a quest giver sets the pay
 * and that a load keeps it. The expected terms are worked out on a copy of the quest; the real
 * quest is then taken by dialogue, saved, loaded and rewarded, and the two are compared.
 */
#include "game/quests/story_test.h"

namespace valley {
namespace {

using namespace acceptance;

class ClassLines : public StoryTest, public testing::WithParamInterface<int> {};

TEST_P(ClassLines, ChangeWhatEachQuestPaysAndALoadRemembersThem) {
  // The test parameter indexes both arrays and terms.classLines, so the three must keep one order.
  const char* const classes[] = {"paladin", "robber", "mage"};
  const QuestChoice choices[] = {QuestChoice::Paladin, QuestChoice::Robber, QuestChoice::Mage};
  const struct {
    const Acceptance& terms;
    const char* giver;
    std::string_view question;
    const char* lastWord = nullptr;
  } offers[] = {
      {kMushroom, "HeadOfHunters", kNeedHelp},
      {kKillBandits, "HeadOfGuard", kNeedHelp, "Let's do this"},
      {kSupply, "VillageHead", "Where I can find job?"},
      {kFindTraitor, "Faye", kNeedHelp},
      {kGetOrders, "HeadOfRepublican", kNeedHelp},
      {kAssault, "HeadOfRepublican", "I want to join", "Let's go"},
      {kTraitor, "HeadOfRoyalists", kNeedHelp},
      {kStorm, "HeadOfRoyalists", "I want to join"},
  };
  for (const auto& [terms, giver, question, lastWord] : offers) {
    // Rows are told apart by address. kMushroom has to stay first, because its row starts the
    // first game.
    if (&terms == &kMushroom || &terms == &kTraitor)
      Begin(classes[GetParam()]);  // one cannot serve both sides
    // A copy, so that ApplyChoice below leaves the game's own quest alone.
    Quest agreed = Quests().*terms.quest;
    SCOPED_TRACE(agreed.questName);
    agreed.ApplyChoice(choices[GetParam()]);

    Words answers{std::string(question), std::string(terms.classLines[GetParam()])};
    if (lastWord) answers.emplace_back(lastWord);
    Talk(giver, answers);
    Do("load " + Do("save")["slot"].dump());

    Quest& quest = Quests().*terms.quest;
    ASSERT_TRUE(quest.entry);
    // Read after the load, so that the difference holds the reward and nothing else.
    const Gain before{Player().gold, Player().prestige};
    const int points = Player().skillPoints;
    EXPECT_TRUE(Quests().GrantQuestReward(quest));
    EXPECT_EQ(Gain(Player().gold - before.gold, Player().prestige - before.prestige),
              Gain(agreed.goldReward, agreed.prestigeReward));
    EXPECT_EQ(Player().skillPoints - points, agreed.skillPoints);
  }
}
INSTANTIATE_TEST_SUITE_P(EachClass, ClassLines, testing::Range(0, 3));

}  // namespace
}  // namespace valley
