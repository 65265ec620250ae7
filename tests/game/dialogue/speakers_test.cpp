// Conversations followed click by click, against the labels and the lines that each one should leave.
#include "engine/ui/image.h"
#include "game/characters/guard_ai.h"
#include "game/core/gui_controller.h"
#include "game/items/inventory.h"
#include "talk_test.h"

namespace valley {
namespace {

using Labels = std::vector<std::string>;

class Speakers : public TalkTest {
 protected:
  const std::string& Line(std::string_view object, size_t index) {
    return Get<Dialogue>(object).sentences.at(index);
  }
  Color TintOf(Slot slot) { return Panel().buttons[static_cast<size_t>(slot)]->Get<Image>()->color; }
};

TEST_F(Speakers, TheHuntersOfferStandsAfterARefusal) {
  Begin("robber");
  Open("HeadOfHunters");
  Choose({"Do you need a help?"});
  EXPECT_EQ(Answers(), (Labels{"I will help you", "Sorry,but I can't help you",
                               "I will help you,if you pay well", "Bye"}));
  EXPECT_EQ(TintOf(Slot::Class), (Color{0, 1, 0, 1}));

  Choose({"Sorry,but I can't help you"});
  EXPECT_EQ(Said(), "Sad.Tell me if you change your mind");
  EXPECT_EQ(Answers(), (Labels{"I will help you", "Who are you?", "Show your goods",
                               "What can I find in forest?", "What do you think about civil war?", "Bye"}));
  Choose({"I will help you"});
  EXPECT_TRUE(Panel().headOfHuntersQuestSimpleChoosed);
  EXPECT_FALSE(Panel().headOfHuntersQuestRobberChoosed);
  EXPECT_EQ(Quests().headOfHuntersQuest.entry->goldReward, 100);
  EXPECT_EQ(Answers(), (Labels{"Who are you?", "Show your goods", "What can I find in forest?",
                               "What do you think about civil war?", "Bye"}));
  Choose({"Show your goods"});
  EXPECT_TRUE(The<GUIController>().shop->IsActive());
}

TEST_F(Speakers, FayeTalksOfTheWarAndComesBackToBen) {
  constexpr std::string_view kBensPlace = "Do you know something about \"Ben's place\"?";
  const Labels topics{std::string(kBensPlace),
                      "Why village is so empty?",
                      "Can say me something about yourself?",
                      "What can I find in this village?",
                      "What can I find in this valley?",
                      "Bye"};
  Begin("paladin");
  Reach(acceptance::kFindTraitor, traitor_stage::kAskFaye);
  Open("Faye");
  EXPECT_EQ(Answers(), topics);

  Choose({"Why village is so empty?"});
  EXPECT_EQ(Said(), Line("Faye", 4));
  EXPECT_EQ(Answers(), (Labels{"Let's back to another questions", "Republicans?", "Royalists?", "Сivil War?",
                               "How is war going?", "Bye"}));
  // One slot takes turns between two questions.
  const std::pair<const char*, size_t> war[] = {{"Сivil War?", 7},
                                                {"What do you think about this war?", 9},
                                                {"Royalists?", 8},
                                                {"Republicans?", 6},
                                                {"How is war going?", 10}};
  for (const auto& [question, line] : war) {
    Choose({question});
    EXPECT_EQ(Said(), Line("Faye", line)) << question;
  }
  EXPECT_EQ(Answers()[3], "Сivil War?");

  Choose({"Let's back to another questions"});
  EXPECT_EQ(Said(), Line("Faye", 11));
  EXPECT_EQ(Answers(), topics);
  Choose({std::string(kBensPlace)});
  EXPECT_EQ(Said(), Line("Faye", 15));
  EXPECT_TRUE(Quests().fayeQuest.IsAt(traitor_stage::kStrangeBook));
  EXPECT_TRUE(Quests().strangeBook->IsActive());
  EXPECT_EQ(Answers(),
            (Labels{"Why village is so empty?", "Can say me something about yourself?",
                    "What can I find in this village?", "What can I find in this valley?", "Bye"}));
}

TEST_F(Speakers, TheVillageHeadTakesTenMeatFromTheFrontOfTheBag) {
  using Stacks = std::vector<std::pair<size_t, int>>;  // bag slot, amount
  const struct {
    Stacks before, after;
  } cases[] = {
      {{{1, 5}, {4, 5}, {7, 3}}, {{1, 0}, {4, 0}, {7, 3}}},
      {{{2, 6}, {3, 4}, {5, 4}}, {{2, 0}, {3, 0}, {5, 4}}},
      {{{0, 7}, {1, 7}}, {{0, 0}, {1, 4}}},
  };
  Begin("paladin");
  Inventory& bag = The<Inventory>();
  const Handle<Item> meat = bag.Template("Meat").item;
  for (const auto& [before, after] : cases) {
    SCOPED_TRACE(testing::PrintToString(before));
    Panel().headOfVillageTakeQuest = false;
    Quests().headOfVillageQuest.questCompleted = false;
    Reach(acceptance::kSupply, 0);
    for (const Handle<SlotInfo>& slot : bag.images) slot->Clear();
    for (const auto& [slot, amount] : before) bag.images[slot]->Set(meat, amount);
    Open("VillageHead");
    Choose({"I have meat for you"});
    EXPECT_TRUE(Quests().headOfVillageQuest.questCompleted);
    for (const auto& [slot, amount] : after) {
      EXPECT_EQ(bag.images[slot]->amountOfItems, amount) << slot;
      EXPECT_EQ(bag.images[slot]->item == meat, amount > 0) << slot;
    }
  }
}

TEST_F(Speakers, TheGuardsMusterOnTheVillageHeadsTrustAndMarchOnlyFromTheirPost) {
  Begin("mage");
  Open("VillageHead");
  Player().prestige = 49;
  Choose({"Do you know something about Dragon scroll?"});
  EXPECT_TRUE(Said().ends_with("[You need to have 50 prestige]"));
  EXPECT_EQ(Answers().front(), "Do you know something about Dragon scroll?");
  Player().prestige = 50;
  Choose({"Do you know something about Dragon scroll?", "Gather soldiers"});
  EXPECT_TRUE(Panel().knowAboutScroll);
  EXPECT_TRUE(Panel().villageGuardStageOne);

  // The muster takes "Do you need a help?" away, and a report on the royalists gives it back.
  Reach(acceptance::kTraitor, 0);
  SceneObject& head = Object("HeadOfGuard");
  const Vec3 post = head.Get<GuardAI>()->startPosition;
  head.Place(post + Vec3{2, 0, 0}, head.Rotation());
  Open("HeadOfGuard");
  EXPECT_EQ(Answers().front(), "I want to talk about royalists...");
  Choose({"I want to talk about royalists..."});
  EXPECT_EQ(Answers().front(), "Do you need a help?");
  EXPECT_TRUE(Quests().headOfRoyalistsQuest.IsAt(1));

  Open("HeadOfGuard");
  EXPECT_NE(Answers().front(), "For the village!");
  head.Place(post + Vec3{1.99f, 0, 0}, head.Rotation());
  Open("HeadOfGuard");
  EXPECT_EQ(Answers().front(), "For the village!");
  Choose({"For the village!"});
  EXPECT_TRUE(Panel().armyStageTwo);
  EXPECT_EQ(Said(), "For the village!");
}

}  // namespace
}  // namespace valley
