// Walks every conversation, for every class, through every state of the story that changes it.
#include <deque>
#include <map>
#include <set>

#include "game/characters/guard_ai.h"
#include "game/core/gui_controller.h"
#include "game/items/inventory.h"
#include "game/quests/quest_table.h"
#include "talk_test.h"

namespace valley {
namespace {

using Path = std::vector<std::string>;

// Explores conversations breadth first, once per hero class. The game cannot be copied, so each
// branch is reached by rewinding and pressing its answers again from the start.
class ConversationWalk : public TalkTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    Begin(GetParam());
    // Both are switched on here so that the walks can address them like the other speakers, and
    // the frame after this lets the change take effect.
    for (const char* latecomer : {"Bob", "Solovey"}) Object(latecomer).SetActive(true);
    driver.RunFrame();
  }
  // Faults that the engine collected during the whole test fail it here, even if every view looked
  // right.
  void TearDown() override { EXPECT_EQ(driver.GetEngine().TakeFaults(), Path{}); }

  // Forgets all that conversations have brought about. No frame runs during a walk, so the valley stands
  // still.
  void Rewind() {
    Panel().CloseMarket();
    Panel().CloseDialogue();
    Panel().finishGame->SetActive(false);
    // Assigning through the base resets the conversation flags and leaves alone what
    // DialogueManager itself declares.
    static_cast<DialogueManagerData&>(Panel()) = {};
    for (const QuestRow& row : QuestTable().subspan(1)) {
      Quest& quest = Quests().*row.quest;
      // The journal entry is destroyed along with the pointer to it, so that preparing the next
      // path can add the quest as new.
      if (quest.entry) quest.entry->Object().Destroy();
      quest.entry = nullptr;
      quest.isActive = quest.questCompleted = false;
      quest.goldReward = quest.prestigeReward = 0;
    }
    Quests().soloveyArrested = Quests().soloveyKilled = Quests().soloveyRunnedAway = false;
    Quests().killedRoyalists = Quests().killedRepublicans = 0;
    auto& game = The<GameManager>();
    game.headOfBanditKilled = game.royalistAttackedByPlayer = game.republicanAttackedByPlayer = false;
    Player().gold = Player().prestige = 0;
    for (const auto& slot : The<Inventory>().images) slot->Clear();
  }

  void Give(std::string_view item, int count = 1) {
    while (count-- > 0) The<Inventory>().Take(The<Inventory>().Template(item));
  }

  // Clicks the button directly, without the driver, and takes the first one offered if two share a
  // label.
  void Press(const std::string& label) {
    for (const ObjectHandle& button : Panel().answers->Children()) {
      if (button->IsActive() && button->FindDownward<Text>()->text == label)
        return button->Get<Button>()->Click();
    }
    FAIL() << label << " is not offered";
  }

  // Opening the shop counts as leaving too, since there is no new view to explore behind it.
  bool HasLeft() { return !Panel().dialogueIsOpen || The<GUIController>().shop->IsActive(); }
  // What is on the panel: the answers, and last the speaker's words.
  Path View() {
    // This serves as the identity of a state: two paths that end with the same answers and words
    // are treated as one.
    Path view = Answers();
    view.push_back(Said());
    return view;
  }

  // Whether the speaker replied, if only with the same words again, or other answers were offered.
  bool PressAndListen(const std::string& label) {
    // The words are blanked before the press, so a speaker who repeats his line can be told from
    // one who stays silent. If nothing was said, the old words are put back, because View reads
    // them next.
    const Path answers = Answers();
    std::string& words = Panel().main->Get<Text>()->text;
    const std::string before = std::exchange(words, "");
    Press(label);
    const bool replied = !words.empty();
    if (!replied) words = before;
    return replied || Answers() != answers;
  }

  void ExpectReadable() {
    Panel().dialogueBackground->Parent()->VisitTree([](const SceneObject& part) {
      const auto text = part.Get<Text>();
      // Inactive texts may be empty or too long, since nobody sees them.
      if (!text || !part.IsActive()) return;
      EXPECT_NE(text->text, "") << part.Name();
      EXPECT_TRUE(text->Fits()) << text->text;
    });
  }

  // Tries every answer of every view that can be reached after `prepare`.
  void Walk(
      std::string_view speaker, const std::function<void()>& prepare = [] {}) {
    SCOPED_TRACE(speaker);
    // Prepares after the rewind, which would otherwise wipe the preparation, and before the talk
    // opens, because the first answers depend on it.
    const auto follow = [&](const Path& path) {
      Rewind();
      prepare();
      Panel().SetDialoguer(Object(speaker));
      for (const std::string& label : path) Press(label);
    };
    std::map<Path, std::set<Path>> leadsTo;
    std::set<Path> exits;
    // Starts with one empty path, which stands for the talk as it opens. Appending to a deque
    // keeps references to its elements valid, so the front path stays usable while longer ones are
    // added.
    for (std::deque<Path> paths(1); !paths.empty(); paths.pop_front()) {
      follow(paths.front());
      const Path view = View();
      // A view seen before is not expanded again. This ends the walk where answers lead in
      // circles, as when a question returns to the list it came from.
      if (!leadsTo.try_emplace(view).second) continue;
      ExpectReadable();
      for (const std::string& label : Answers()) {
        SCOPED_TRACE(testing::PrintToString(paths.front()) + " then " + label);
        // This answer is never pressed; offering it is enough to make the view a way out.
        if (label == "Finish the game") {
          exits.insert(view);
          continue;
        }
        // The label tried before this one has changed the game, so the path is replayed for every
        // answer.
        follow(paths.front());
        const bool acted = PressAndListen(label);
        // Only a closed dialogue makes an exit. An answer that opens the shop is followed no
        // further, yet does not count as one.
        if (!Panel().dialogueIsOpen) exits.insert(view);
        if (HasLeft()) continue;
        EXPECT_TRUE(acted) << "the answer does nothing";
        leadsTo[view].insert(View());
        paths.push_back(paths.front());
        paths.back().push_back(label);
      }
    }
    ExpectWayOut(leadsTo, exits);
  }

  // Works backwards from the exits: a view that leads to one becomes one itself. If A leads to B,
  // and only B leads to exit C, B is added first and A by the next round at the latest. No chain
  // is longer than the number of views, so that many rounds suffice.
  static void ExpectWayOut(const std::map<Path, std::set<Path>>& leadsTo, std::set<Path> exits) {
    for (size_t round = 0; round < leadsTo.size(); ++round) {
      for (const auto& [view, next] : leadsTo) {
        if (std::ranges::any_of(next, [&](const Path& other) { return exits.contains(other); }))
          exits.insert(view);
      }
    }
    // What remains are views from which no sequence of answers ends the talk.
    for (const auto& [view, next] : leadsTo)
      EXPECT_TRUE(exits.contains(view)) << testing::PrintToString(view);
  }
};

TEST_P(ConversationWalk, AtTheStartAndAtTheEnd) {
  for (const Handle<Dialogue>& speaker : GetScene().FindAllIncludingInactive<Dialogue>()) {
    const std::string name = speaker->Object().Name();
    // Templates are skipped, as they are patterns for speakers and not people in the valley.
    if (speaker->Object().IsTemplate()) continue;
    // Every line fits, also those that are drawn by chance.
    Open(name);
    for (const std::string& line : speaker->sentences) {
      Panel().main->Get<Text>()->text = line;
      EXPECT_TRUE(Panel().main->Get<Text>()->Fits()) << line;
    }
    if (name == "Solovey") continue;  // he talks only once he is cornered
    Walk(name);
    Walk(name, [&] { The<GameManager>().headOfBanditKilled = true; });
  }
}

TEST_P(ConversationWalk, AtEveryStageOfEveryQuest) {
  using namespace acceptance;
  const std::pair<const Acceptance&, Path> cases[] = {
      {kFindTraitor, {"Faye", "Bob", "Village prison guard"}},
      {kKillBandits, {"HeadOfGuard"}},
      {kSupply, {"VillageHead"}},
      {kMushroom, {"HeadOfHunters"}},
      {kCrypt, {"Librarian"}},
      {kShrine, {"Priest"}},
      {kGetOrders, {"HeadOfRepublican", "HeadOfRoyalists", "StrangeRoyalist"}},
      {kAssault, {"HeadOfRepublican", "StrangeRoyalist"}},
      {kTraitor, {"HeadOfRoyalists", "HeadOfGuard", "StrangeRoyalist"}},
      {kStorm, {"HeadOfRoyalists"}},
  };
  for (const auto& [terms, speakers] : cases) {
    Quest& quest = Quests().*terms.quest;
    // Runs through as many stages as the quest has goals. Rewind leaves names and goals alone, so
    // the reference stays good for all walks.
    for (int stage = 0; stage < std::ssize(quest.goal); ++stage) {
      SCOPED_TRACE(quest.questName + " " + std::to_string(stage));
      for (const std::string& speaker : speakers) {
        Walk(speaker, [&] {
          Panel().knowAboutScroll = true;
          Reach(terms, stage);
          // Rewind has cleared this flag, so it is derived again from the stage that Reach has
          // just set.
          Quests().soloveyArrested = Quests().fayeQuest.HasReached(traitor_stage::kSentence);
        });
      }
    }
  }
}

TEST_P(ConversationWalk, OffTheBeatenTrack) {
  using namespace acceptance;
  Walk("Solovey", [&] { Reach(kFindTraitor, traitor_stage::kJudge); });
  // Either fate can precede the report to Faye, so her talk is walked once for each.
  for (const auto fate : {&QuestManager::soloveyKilled, &QuestManager::soloveyRunnedAway}) {
    Walk("Faye", [&] {
      Reach(kFindTraitor, traitor_stage::kReport);
      Quests().*fate = true;
    });
  }
  Walk("VillageHead", [&] {
    Reach(kSupply, supply_stage::kTaken);
    // Meets both of his conditions at once: ten meat for the delivery and 50 prestige for the
    // scroll.
    Give("Meat", 10);
    Player().prestige = 50;
  });
  Walk("HeadOfGuard", [&] {
    Panel().villageGuardStageOne = true;
    // Moves the post to the guard instead of the guard to his post, which makes the distance zero.
    Get<GuardAI>("HeadOfGuard").startPosition = Object("HeadOfGuard").Position();
  });
  Walk("Librarian", [&] { Give("Old book"); });
  Walk("HeadOfRepublican", [&] {
    Give("Royalists orders");
    Quests().killedRoyalists = 5;
  });
  Walk("HeadOfRoyalists", [&] { Give("Republican's orders"); });
  Walk("HeadOfRoyalists", [&] {
    Reach(kTraitor, spy_stage::kDead);
    Quests().killedRepublicans = 5;
  });
  for (const auto& [terms, commander] :
       {std::pair(&kAssault, "HeadOfRepublican"), {&kStorm, "HeadOfRoyalists"}}) {
    Walk(commander, [&] {
      Reach(*terms, battle_stage::kRallying);
      // Here too the commander has to be at his post while the troops rally.
      Get<GuardAI>(commander).startPosition = Object(commander).Position();
    });
  }
}

// Handing in a quest with a full bag must still bring a reply and leave a way out of the talk.
TEST_P(ConversationWalk, WithNoRoomForTheReward) {
  using namespace acceptance;
  const std::tuple<const Acceptance&, int, const char*> cases[] = {
      {kFindTraitor, traitor_stage::kReport, "Faye"},
      {kKillBandits, tower_stage::kTowerFreed, "HeadOfGuard"},
      {kGetOrders, orders_stage::kOrdersObtained, "HeadOfRepublican"},
      {kAssault, battle_stage::kWon, "HeadOfRepublican"},
      {kTraitor, spy_stage::kDead, "HeadOfRoyalists"},
      {kStorm, battle_stage::kWon, "HeadOfRoyalists"}};
  for (const auto& [terms, stage, speaker] : cases) {
    Walk(speaker, [&] {
      Reach(terms, stage);
      // The rewind has just emptied the bag, so a dagger for every slot leaves no room.
      Give("Dagger", kBagSlots);
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, ConversationWalk, testing::Values("paladin", "robber", "mage"));

}  // namespace
}  // namespace valley
