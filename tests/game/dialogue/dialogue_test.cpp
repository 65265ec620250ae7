/*
 * Drives conversations as a player would and checks both the panel and what the answers do to the
 * hero, the quests and the saved state. A test begins a game for a hero class, opens a talk by the
 * action button or directly by speaker, picks answers by their labels or by keys, and reads back
 * the sentence and the answers shown. The helpers leave the talk open where they stop, so the next
 * choice continues from there. Player control is checked along the way, because an open talk
 * disables the player and closing it must enable him again.
 */
#include "engine/ui/survey.h"
#include "game/characters/civilian_ai.h"
#include "game/core/gui_controller.h"
#include "game/dialogue/quiz.h"
#include "game/items/inventory.h"
#include "talk_test.h"

namespace valley {
namespace {

using Labels = std::vector<std::string>;

class DialogueTest : public TalkTest {
 protected:
  // Closes any earlier talk first, so an open panel afterwards can only come from this object. The
  // wait gives the action button time to appear; when it does not, nothing is pressed and the
  // panel stays closed, which lets a test check for a speaker who refuses.
  void TalkTo(const std::string& object) {
    Panel().CloseDialogue();
    Do("place \"" + object + "\"");
    Do("wait 0.1");
    if (Player().actionButton->IsActive()) Do("press action");
  }
  void PressKey(Key key) {
    // Press and release each get a frame of their own, so pressing the same key twice counts as
    // two presses.
    for (const bool down : {true, false}) {
      driver.GetEngine().GetInput().Send(KeyEvent{key, down});
      driver.RunFrame();
    }
  }
  // Answers the first score questions with a scoring answer and the rest with one that does not
  // score: for 5, the comparison is true five times and false from the sixth question on. The
  // search result is used unchecked, so a question must have an answer of the wanted kind. A
  // failed ASSERT leaves only this helper, and the calling test goes on.
  void TakeQuiz(int score) {
    Open("Librarian");
    Choose({"I'm ready"});
    for (const QuizQuestion& question : kQuiz) {
      ASSERT_EQ(Said(), question.text);
      Choose({std::ranges::find(question.answers, score-- > 0, &QuizAnswer::scores)->label});
    }
  }
  // Jumps to the report stage with the given choice instead of playing the quest, and stops where
  // Faye's talk offers "Yes".
  void ReportArrest(QuestChoice choice) {
    Reach(acceptance::kFindTraitor, traitor_stage::kReport, choice);
    Quests().soloveyArrested = true;
    Open("Faye");
    Choose({"He is arrested"});
  }
};

TEST_F(DialogueTest, TheActionButtonReachesASpeakerHisCrowdOrABook) {
  Begin("paladin");
  const std::pair<const char*, const char*> cases[] = {{"Faye", "Faye"},
                                                       {"Villager2", "Citizen"},
                                                       {"Village Merchant", "Merchant"},
                                                       {"Guard", "Guard"},
                                                       {"Royalist1", "Royalist"},
                                                       {"Republican1", "Republican"},
                                                       {"HeadOfGuard", "Head of Guard"},
                                                       {"History 5", "Of the Gods and Our Valley"}};
  for (const auto& [object, heading] : cases) {
    TalkTo(object);
    ASSERT_TRUE(Panel().dialogueIsOpen) << object;
    EXPECT_EQ(Panel().head->Get<Text>()->text, heading);
    EXPECT_FALSE(Player().IsEnabled());
  }
  // The same approach that worked for the speakers above must now fail, because the player has
  // attacked the royalists.
  The<GameManager>().royalistAttackedByPlayer = true;
  TalkTo("HeadOfRoyalists");
  EXPECT_FALSE(Panel().dialogueIsOpen);
}

TEST_F(DialogueTest, WhatTheStoryShowsLaterCanBeReachedToo) {
  Begin("paladin");
  for (const char* object : {"Ben's diary", "Strange book", "ArtelitStone", "FinishDialog"}) {
    // Switched on by hand, in place of the story events that would reveal them.
    Object(object).SetActive(true);
    TalkTo(object);
    EXPECT_TRUE(Panel().dialogueIsOpen) << object;
  }
}

TEST_F(DialogueTest, AJostledVillagerComplainsButDoesNotInterrupt) {
  Begin("paladin");
  Open("Faye");
  // The jostled villager must leave Faye's sentence in place; the same call after "Bye" opens his
  // own talk.
  Panel().CollisionDialog(Object("Villager6"));
  EXPECT_NE(Said(), "Get Lost!");
  Choose({"Bye"});
  Panel().CollisionDialog(Object("Villager6"));
  EXPECT_EQ(Said(), "Get Lost!");
  Choose({"Bye"});
  EXPECT_TRUE(Player().IsEnabled());
}

TEST_F(DialogueTest, NumberKeysCountTheShownAnswersAndEscapeLeaves) {
  Begin("robber");
  Open("HeadOfGuard");
  PressKey(Key::Digit1);
  EXPECT_EQ(Answers(), (Labels{"I will help you", "Sorry,but I can't help you now",
                               "I will help you,but not for free", "Bye"}));
  // The third of the answers listed above, so digits follow what is shown and not fixed button
  // positions.
  PressKey(Key::Digit3);
  EXPECT_TRUE(Panel().headOfGuardQuestRobberChoosed);
  // Escape does not end the talk at this point: the single answer is still there and takes a key
  // of its own.
  PressKey(Key::Escape);
  EXPECT_EQ(Answers(), Labels{"Let's do this"});
  PressKey(Key::Digit1);
  EXPECT_FALSE(Panel().dialogueIsOpen);

  Open("History 1");
  // Each E turns one page, so two presses lead from sentence 0 to sentence 2.
  PressKey(Key::E);
  PressKey(Key::E);
  EXPECT_EQ(Said(), Get<Dialogue>("History 1").sentences[2]);
  Open("Priest");
  PressKey(Key::Escape);
  EXPECT_TRUE(Player().IsEnabled());
  EXPECT_EQ(driver.GetEngine().GetTime().scale, 1);
}

// However long an answer is, its words fit on its card and keep clear of the card's edges.
TEST_F(DialogueTest, AnAnswerKeepsAMarginWhateverItsLength) {
  constexpr float kMargin = 4;
  Begin("robber");
  Open("VillageHead");
  Text& caption = *Panel().buttons[static_cast<size_t>(Slot::Quest)]->FindDownward<Text>();
  EXPECT_EQ(caption.text, "Do you know something about Dragon scroll?");
  // Looks the object up by address among the widgets now on screen. It throws when the object is
  // not shown, so a hidden caption cannot pass with an empty rectangle.
  const auto area = [&](const SceneObject& object) {
    for (const ShownWidget& widget : ListShownWidgets(GetScene(), InputMode::Touch)) {
      if (widget.object.Get() == &object) return widget.rect;
    }
    throw std::runtime_error(object.Name() + " is not shown");
  };
  for (const char* words : {"Bye", "Do you know something about Dragon scroll?",
                            "Tell me again what became of the Dragon scroll after the bandits took it"}) {
    SCOPED_TRACE(words);
    caption.text = words;
    EXPECT_TRUE(caption.Fits());
    const Rect text = area(caption.Object()), card = area(*caption.Object().Parent());
    // With a margin of 4, a card reaching from 100 to 160 must keep its text between 104 and 156;
    // the same holds sideways.
    EXPECT_GE(text.min.y - card.min.y, kMargin);
    EXPECT_GE(card.max.y - text.max.y, kMargin);
    EXPECT_GE(text.min.x - card.min.x, kMargin);
    EXPECT_GE(card.max.x - text.max.x, kMargin);
  }
}

TEST_F(DialogueTest, AnAttackedSpeakerEndsOnlyAConversationThatIsOpen) {
  Begin("mage");
  Open("Village Merchant");
  Choose({"Show your goods"});
  // The fright takes effect on the next frame and must close the shop along with the talk.
  Get<CivilianAI>("Village Merchant").Frighten(Object("Bandit1"));
  driver.RunFrame();
  EXPECT_FALSE(Panel().dialogueIsOpen);
  EXPECT_FALSE(The<GUIController>().shop->IsActive());
  EXPECT_TRUE(Player().IsEnabled());

  Open("Faye");
  Choose({"Bye"});
  // No talk is open now, only the journal, so the same fright must neither close it nor hand
  // control back to the player.
  Do("press journal");
  Get<CivilianAI>("Faye").Frighten(Object("Bandit1"));
  driver.RunFrame();
  EXPECT_TRUE(The<GUIController>().inventoryUI->IsActive());
  EXPECT_FALSE(Player().IsEnabled());
}

TEST_F(DialogueTest, ADonationThatTheRewardCannotPayNeedsTheMoney) {
  Begin("mage");
  ReportArrest(QuestChoice::Mage);
  // One coin short is refused and leaves "Yes" on offer; exactly 50 is accepted and empties the
  // purse.
  Player().gold = 49;
  Choose({"Yes"});
  EXPECT_EQ(Said(), "You don't have enough money");
  Player().gold = 50;
  Choose({"Yes"});
  EXPECT_EQ(Player().gold, 0);
  EXPECT_TRUE(Quests().fayeQuest.questCompleted);
}

TEST_F(DialogueTest, TheSistersGiftSurvivesASaveDuringItsWait) {
  Begin("robber");
  ReportArrest(QuestChoice::Simple);
  Choose({"Yes", "Bye"});
  EXPECT_FALSE(Panel().rewardFromSister);
  // The save reports its slot, which is passed on to the load, so the wait for the gift has to
  // continue from saved data.
  Do("load " + Do("save")["slot"].dump());

  const int before = Player().skillPoints;
  // Two talks are opened, yet the gift may add just one skill point.
  Open("Village Merchant");
  Open("Village Merchant");
  EXPECT_EQ(Player().skillPoints, before + 1);
  EXPECT_FALSE(DialogueManagerData::Capture(GetScene()).rewardFromSister);
}

TEST_F(DialogueTest, TheQuizPaysByScoreAndByHowItWasTaken) {
  // The bargain struck with the librarian decides the kind of reward and the score its size.
  // Scores 9 and 4 earn the mage the same wording, but only 9 brings a skill point.
  const struct {
    const char *heroClass, *line;
    int score, prestige, gold, skillPoints;
    const char* verdict;
  } cases[] = {
      {"robber", "I will pass it,but not for free", 10, 0, 400, 0,
       "You have 10 correct answers.Here is your reward"},
      {"paladin", "I will do my best", 5, 20, 0, 0, "You have 5 correct answers.Here is your reward"},
      {"mage", "I will pass it,but I need knowledge", 9, 10, 0, 1,
       "You have 9 correct answers. This is the best result! Here is your reward"},
      {"mage", "I will pass it,but I need knowledge", 4, 5, 0, 0,
       "You have 4 correct answers. This is the best result! Here is your reward"},
      {"mage", "I will answer on the survey", 4, 5, 50, 0,
       "You have 4 correct answers.Sorry, but that's not enough to reward"},
  };
  for (const auto& [heroClass, line, score, prestige, gold, skillPoints, verdict] : cases) {
    SCOPED_TRACE(verdict);
    // From the second case on a game is already running, so it goes back to the menu before a new
    // one begins.
    if (GetScene().FindFirst<DialogueManager>()) driver.GetEngine().LoadScene("Menu");
    Begin(heroClass);
    Open("Librarian");
    Choose({"Which books do you have?", line});
    // Gold is compared as a gain over this purse, while the skill points are read from the quest
    // and not from the player.
    const int purse = Player().gold;
    TakeQuiz(score);
    EXPECT_EQ(Said(), verdict);
    EXPECT_EQ(Player().prestige, prestige);
    EXPECT_EQ(Player().gold - purse, gold);
    EXPECT_EQ(Quests().librarianSurveyQuest.skillPoints, skillPoints);
  }
}

TEST_F(DialogueTest, ASecondRunOfTheQuizStartsAfresh) {
  Begin("robber");
  Quests().librarianSurveyQuest.objectReward = The<Inventory>().Template("Dagger").item;
  const int ownGold = Quests().librarianSurveyQuest.goldReward, purse = Player().gold;
  Open("Librarian");
  Choose({"Which books do you have?", "I will pass it,but not for free"});
  // The daggers leave no place for the dagger set as reward, so the first run, with ten right
  // answers, ends unpaid.
  Do("give Dagger 59");
  TakeQuiz(10);
  EXPECT_EQ(Said(), "You don't have place in inventory for reward");
  The<Inventory>().Remove(*The<Inventory>().images[0], 1);
  // Removing one dagger makes room. The pay must then follow from these two right answers alone,
  // with the ten of the refused run forgotten.
  TakeQuiz(2);
  EXPECT_EQ(Player().gold - purse, 2 * ownGold);
}

TEST_F(DialogueTest, TheHistoryBooksHoldEveryRightAnswer) {
  // Keeps letters and digits in lower case, so "Dragon scroll?" becomes "dragonscroll". Spacing,
  // punctuation and page breaks then cannot hide a match. The cast is needed because isalnum is
  // undefined for negative char values.
  const auto lettersOf = [](std::string_view text) {
    std::string letters;
    for (const char c : text) {
      if (std::isalnum(static_cast<unsigned char>(c))) letters += static_cast<char>(std::tolower(c));
    }
    return letters;
  };
  Begin("mage");
  std::string library;
  for (int volume = 1; volume <= 5; ++volume) {
    for (const std::string& page : Get<Dialogue>("History " + std::to_string(volume)).sentences)
      library += lettersOf(page);
  }
  for (const QuizQuestion& question : kQuiz) {
    for (const QuizAnswer& answer : question.answers) {
      if (!answer.scores) continue;
      EXPECT_NE(library.find(lettersOf(answer.label)), std::string::npos) << answer.label;
    }
  }
}

TEST_F(DialogueTest, TheEpilogueTellsOfTheVillageAndLeadsToTheMenu) {
  Begin("paladin");
  // The flag picks the opening page: set, it tells of the dead leader; cleared, of the destroyed
  // village.
  The<GameManager>().headOfBanditKilled = true;
  Open("FinishDialog");
  EXPECT_TRUE(Said().starts_with("With their leader dead"));
  The<GameManager>().headOfBanditKilled = false;
  Open("FinishDialog");
  EXPECT_TRUE(Said().ends_with("The village was destroyed"));
  EXPECT_EQ(Answers(), Labels{"Next page"});
  // Four pages on and one back end three pages after the first, where the talk can also be
  // finished.
  Choose({"Next page", "Next page", "Next page", "Next page", "Previous page"});
  EXPECT_EQ(Said(), "The traitor was never found");
  Choose({"Finish the game"});
  EXPECT_EQ(GetScene().Name(), "Menu");
  // Asked after the menu has loaded, so the achievement must outlast the game's scene.
  EXPECT_NE(Do("achievements").dump().find("achievement_the_great_paladin"), std::string::npos);
}

}  // namespace
}  // namespace valley
