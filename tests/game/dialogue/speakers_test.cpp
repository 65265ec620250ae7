// Conversations followed click by click, against the labels and the lines that each one should leave.
#include <optional>

#include "engine/ui/image.h"
#include "game/characters/guard_ai.h"
#include "game/core/gui_controller.h"
#include "game/items/inventory.h"
#include "talk_test.h"

namespace valley {
namespace {

using Labels = std::vector<std::string>;

// Adds lookups by line index and by button slot to the shared conversation helpers. Expected words
// come from the speaker's own sentences, so rewording a line breaks no test, while reordering the
// lines does.
class Speakers : public TalkTest {
 protected:
  // Uses at(), so an index past the end throws instead of comparing against garbage.
  const std::string& Line(std::string_view object, size_t index) {
    return Get<Dialogue>(object).sentences.at(index);
  }
  // A DialogueManager in the scene means that a game is already running. In that case the menu is
  // loaded before Begin starts the next game, which lets one test play several classes.
  void BeginAgain(const std::string& heroClass) {
    if (GetScene().FindFirst<DialogueManager>()) driver.GetEngine().LoadScene("Menu");
    Begin(heroClass);
  }
  // Reads the button by its slot, whether or not it is on offer, so check that the answer is shown
  // before trusting the tint.
  Color TintOf(Slot slot) { return Panel().buttons[static_cast<size_t>(slot)]->Get<Image>()->color; }
};

TEST_F(Speakers, TheHuntersOfferStandsAfterARefusal) {
  Begin("robber");
  Open("HeadOfHunters");
  Choose({"Do you need a help?"});
  // Labels are compared as a whole list, so a changed order fails as much as a missing answer.
  EXPECT_EQ(Answers(), (Labels{"I will help you", "Sorry,but I can't help you",
                               "I will help you,if you pay well", "Bye"}));
  // Green marks the line that the robber gets for his class.
  EXPECT_EQ(TintOf(Slot::Class), (Color{0, 1, 0, 1}));

  Choose({"Sorry,but I can't help you"});
  EXPECT_EQ(Said(), "Sad.Tell me if you change your mind");
  // Refusing withdraws the class line but leaves the plain offer at the front, now followed by the
  // ordinary questions.
  EXPECT_EQ(Answers(), (Labels{"I will help you", "Who are you?", "Show your goods",
                               "What can I find in forest?", "What do you think about civil war?", "Bye"}));
  Choose({"I will help you"});
  // Taking the plain offer must set the simple flag alone, and the journal entry then promises 100
  // gold.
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
  // The question about Ben's place depends on this quest stage, which Reach sets without playing
  // the talks that lead up to it.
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
  // The order of the rows matters. Asking the first question puts the second in its slot, and
  // asking that one brings the first back, which the check of answer 3 after the loop confirms.
  for (const auto& [question, line] : war) {
    Choose({question});
    EXPECT_EQ(Said(), Line("Faye", line)) << question;
  }
  EXPECT_EQ(Answers()[3], "Сivil War?");

  Choose({"Let's back to another questions"});
  EXPECT_EQ(Said(), Line("Faye", 11));
  // Going back must restore the full list, with Ben's place still in it because it has not been
  // asked yet.
  EXPECT_EQ(Answers(), topics);
  // This one answer advances the quest, makes the book appear in the valley and removes its own
  // question. The other five topics stay in their order.
  Choose({std::string(kBensPlace)});
  EXPECT_EQ(Said(), Line("Faye", 15));
  EXPECT_TRUE(Quests().fayeQuest.IsAt(traitor_stage::kStrangeBook));
  EXPECT_TRUE(Quests().strangeBook->IsActive());
  EXPECT_EQ(Answers(),
            (Labels{"Why village is so empty?", "Can say me something about yourself?",
                    "What can I find in this village?", "What can I find in this valley?", "Bye"}));
}

// Ten units are taken from the lowest slot upwards, over as many stacks as needed. In the last row
// slot 0 gives all of its 7 and slot 1 the missing 3, so 4 of its 7 remain.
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
    // All rows share one game, so the marks of the previous delivery are removed before the quest
    // is set up again.
    Panel().headOfVillageTakeQuest = false;
    Quests().headOfVillageQuest.questCompleted = false;
    Reach(acceptance::kSupply, supply_stage::kTaken);
    // Anything else in the bag would blur the amounts, so each row starts from empty slots.
    for (const Handle<SlotInfo>& slot : bag.images) slot->Clear();
    for (const auto& [slot, amount] : before) bag.images[slot]->Set(meat, amount);
    Open("VillageHead");
    Choose({"I have meat for you"});
    EXPECT_TRUE(Quests().headOfVillageQuest.questCompleted);
    for (const auto& [slot, amount] : after) {
      EXPECT_EQ(bag.images[slot]->amountOfItems, amount) << slot;
      // A stack that is used up must also let go of its item. An amount of 0 with the meat still
      // attached would fail here.
      EXPECT_EQ(bag.images[slot]->item == meat, amount > 0) << slot;
    }
  }
}

TEST_F(Speakers, TheGuardsMusterOnTheVillageHeadsTrustAndMarchOnlyFromTheirPost) {
  Begin("mage");
  Open("VillageHead");
  // One point short of the threshold: he answers with the condition, and the question stays at the
  // front to be asked again.
  Player().prestige = 49;
  Choose({"Do you know something about Dragon scroll?"});
  EXPECT_TRUE(Said().ends_with("[You need to have 50 prestige]"));
  EXPECT_EQ(Answers().front(), "Do you know something about Dragon scroll?");
  Player().prestige = 50;
  // With exactly 50 the same question succeeds, and its answer opens the way to the muster.
  Choose({"Do you know something about Dragon scroll?", "Gather soldiers"});
  EXPECT_TRUE(Panel().knowAboutScroll);
  EXPECT_TRUE(Panel().villageGuardStageOne);

  // The muster takes "Do you need a help?" away, and a report on the royalists gives it back.
  Reach(acceptance::kTraitor, spy_stage::kTaken);
  SceneObject& head = Object("HeadOfGuard");
  const Vec3 post = head.Get<GuardAI>()->startPosition;
  // At a distance of exactly 2 from his post the guard does not yet count as being there. The
  // limit is strict, so 1.99 further down is enough.
  head.Place(post + Vec3{2, 0, 0}, head.Rotation());
  Open("HeadOfGuard");
  EXPECT_EQ(Answers().front(), "I want to talk about royalists...");
  Choose({"I want to talk about royalists..."});
  EXPECT_EQ(Answers().front(), "Do you need a help?");
  // The report does two things at once: it returns the offer of help to the front and moves the
  // royalists' quest on.
  EXPECT_TRUE(Quests().headOfRoyalistsQuest.IsAt(spy_stage::kFoundOut));

  // The talk is opened anew after each move, and only the second position may offer the march.
  Open("HeadOfGuard");
  EXPECT_NE(Answers().front(), "For the village!");
  head.Place(post + Vec3{1.99f, 0, 0}, head.Rotation());
  Open("HeadOfGuard");
  EXPECT_EQ(Answers().front(), "For the village!");
  Choose({"For the village!"});
  EXPECT_TRUE(Panel().armyStageTwo);
  EXPECT_EQ(Said(), "For the village!");
}

// The enemies are dead before the battle is accepted, so accepting it has to complete the quest
// and pay at once.
TEST_F(Speakers, ABattleWonAlreadyIsPaidOnceAndOnlyTheRepublicHaggles) {
  const struct {
    const char* commander;
    // Pointers to members let the same steps run for both commanders, each with his own quests,
    // flag and kill counter.
    Quest QuestManager::*errand;
    bool DialogueManagerData::*errandTaken;
    Quest QuestManager::*battle;
    int QuestManager::*killed;
    const char* refusal;
    int gold, prestige;
  } cases[] = {
      {"HeadOfRepublican", &QuestManager::headOfRepublicansQuest,
       &DialogueManagerData::headOfRepublicansTakeQuest, &QuestManager::headOfRepublicansSecondQuest,
       &QuestManager::killedRoyalists, "Maybe,later", 500, 0},
      {"HeadOfRoyalists", &QuestManager::headOfRoyalistsQuest, &DialogueManagerData::headOfRoyalistsTakeQuest,
       &QuestManager::headOfRoyalistsSecondQuest, &QuestManager::killedRepublicans,
       "I will think about your proposal", 250, 10},
  };
  Begin("robber");
  for (const auto& [commander, errand, errandTaken, battle, killed, refusal, gold, prestige] : cases) {
    SCOPED_TRACE(commander);
    Panel().*errandTaken = true;
    (Quests().*errand).questCompleted = true;
    Quests().*killed = 5;
    Open(commander);
    Choose({"I want to join"});
    EXPECT_EQ(Answers(), (Labels{"They are already dead", refusal, "They are already dead", "Bye"}));
    // Gold and prestige carry over from the first commander to the second, so only the difference
    // is checked.
    const int purse = Player().gold, standing = Player().prestige;
    // Two answers carry the same label here, so the button is named by its object instead of its
    // caption.
    Choose({"DialogAnswer6"});  // the class line
    EXPECT_TRUE((Quests().*battle).questCompleted);
    EXPECT_EQ(Player().gold - purse, gold);
    EXPECT_EQ(Player().prestige - standing, prestige);
    // Nothing is left to turn down, or to hand in a second time.
    EXPECT_EQ(Answers(), Labels{"Bye"});
    Open(commander);
    // Opening the talk again must not offer the battle a second time.
    EXPECT_EQ(std::ranges::count(Answers(), "I want to join"), 0);
  }
}

// A paladin sees the answer in red before the patrol is searched, and everyone tried here sees it
// in white from then on. It is gone once the orders are obtained.
TEST_F(Speakers, APaladinArrivesOnOrdersEarlyAndAnyoneOnceTheOrdersPointThere) {
  using namespace orders_stage;
  constexpr std::string_view kOnOrders = "I arrived on orders";
  const struct {
    const char* heroClass;
    int stage;
    std::optional<Color> tint;  // none where it is not offered
  } cases[] = {
      {"paladin", kTaken, Color{1, 0, 0, 1}},  {"paladin", kPatrolKilled, Color{1, 0, 0, 1}},
      {"paladin", kPatrolSearched, kWhite},    {"paladin", kOrdersObtained, std::nullopt},
      {"robber", kPatrolKilled, std::nullopt}, {"robber", kPatrolSearched, kWhite},
  };
  std::string playing;
  for (const auto& [heroClass, stage, tint] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", heroClass, stage));
    // exchange stores the new class and returns the old one, so a game begins only when the class
    // changes. Keep the rows of a class together and their stages ascending, since they share that
    // game.
    if (std::exchange(playing, heroClass) != heroClass) {
      BeginAgain(heroClass);
      Reach(acceptance::kGetOrders, kTaken);
    }
    Quests().AdvanceQuestStage(Quests().headOfRepublicansQuest, stage);
    Open("HeadOfRoyalists");
    const Labels answers = Answers();
    // The assertion stops the test before the tint of an answer that is not on offer could be
    // read.
    ASSERT_EQ(std::ranges::count(answers, kOnOrders), tint ? 1 : 0);
    if (tint) {
      EXPECT_EQ(TintOf(Slot::Refusal), *tint);
    }
  }
  // The rows end with a robber's game, so a new paladin is needed to hear the greeting meant for
  // his class.
  BeginAgain("paladin");
  Reach(acceptance::kGetOrders, kSpyMet);
  Open("HeadOfRoyalists");
  Choose({std::string(kOnOrders)});
  EXPECT_TRUE(Said().starts_with("Paladin? I thought it was just a rumor."));
  // Using the answer obtains the orders, which in turn withdraws the answer.
  EXPECT_TRUE(Quests().headOfRepublicansQuest.IsAt(kOrdersObtained));
  EXPECT_EQ(std::ranges::count(Answers(), kOnOrders), 0);
}

}  // namespace
}  // namespace valley
