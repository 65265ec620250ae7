/*
 * Tests the quest journal: its texts and rewards, which quest is tracked, where the compass
 * points, and the errors raised for bad quest content. The scene tests put quests in the journal
 * directly instead of through dialogue, then compare the panel and compass with what the quests
 * should show. The last test needs no running game, as it checks a bare QuestsData record.
 */
#include <fstream>
#include <numeric>

#include "engine/storage/content.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_list.h"
#include "game/player/player_notices.h"
#include "game/quests/quests_data.h"
#include "game/quests/story_test.h"
#include "names/widgets.h"
#include "scenes/quests/quests.h"
#include "support/errors.h"

namespace valley {
namespace {

using Journal = StoryTest;

TEST_F(Journal, ShowsEveryQuestAtEveryStageWithNothingCutOff) {
  Begin("paladin");
  // Row 0 is skipped here but visited below, where its entry is dereferenced, so Begin must
  // already have put it in the journal.
  for (const QuestRow& row : QuestTable().subspan(1)) Quests().AddQuestToJournal(Quests().*row.quest);
  Do("press journal");
  driver.Click("Quests");
  for (const QuestRow& row : QuestTable()) {
    const Quest& quest = Quests().*row.quest;
    for (size_t stage = 0; stage < row.stages; ++stage) {
      Quests().AdvanceQuestStage(Quests().*row.quest, static_cast<int>(stage));
      Quests().containerForList->Get<ScrollList>()->Reveal(quest.entry->Object());
      driver.Click(row.key);
      EXPECT_EQ(Shown(Object(widget_name::kCurrentGoal)), quest.goal[stage]);
      EXPECT_TRUE(Player().Notices().newStage->FindDownward<Text>()->Fits()) << quest.goal[stage];
      Quests().questInfo->VisitTree([](const SceneObject& part) {
        const auto text = part.Get<Text>();
        // Parts without text pass. The message is built only on failure, when text cannot be null.
        EXPECT_TRUE(!text || text->Fits()) << text->text;
      });
    }
  }
  Quests().containerForList->Get<ScrollList>()->ScrollTo(0);
  driver.Click("Kill bandits");
  EXPECT_EQ(Shown(Object(widget_name::kGoldReward)), "Gold:120");
  EXPECT_EQ(Shown(Object(widget_name::kObjectRewardText)), "Iron helmet");
  EXPECT_EQ(Get<Image>(widget_name::kObjectRewardImage).sprite,
            The<Inventory>().Template("Iron helmet").icon);
  driver.Click("Survey");
  // Zero alpha is what hides the picture here, so the helmet shown a moment ago must not remain
  // visible.
  EXPECT_EQ(Get<Image>(widget_name::kObjectRewardImage).color.a, 0);
}

TEST_F(Journal, TracksOneQuestAtATime) {
  Begin("robber");
  Quests().AddQuestToJournal(Quests().headOfHuntersQuest);
  Quests().AddQuestToJournal(Quests().librarianSurveyQuest);
  // Of two quests added in turn, the first is still the tracked one.
  EXPECT_EQ(CompassTarget(), "Spot Mushroom");
  // A click tracks a quest, a second click on the same title tracks nothing, and a click on
  // another title moves the tracking there.
  const std::pair<const char*, const char*> clicks[] = {{"Survey", "Librarian"},
                                                        {"Survey", ""},
                                                        {"Find Dragon scroll", "VillageHead"},
                                                        {"Artelit  mushroom", "Spot Mushroom"}};
  for (const auto& [title, target] : clicks) {
    ClickInJournal(title);
    EXPECT_EQ(CompassTarget(), target);
    // The captured flags must agree with the compass: one is true while there is a target, none
    // when the target is the empty string.
    EXPECT_EQ(std::ranges::count(QuestsData::Capture(GetScene()).questActivated, true), *target ? 1 : 0);
  }
}

TEST_F(Journal, TracksNothingWithTheMarkersOff) {
  Begin("robber");
  The<GameManager>().withQuestMarkers = false;
  Quests().AddQuestToJournal(Quests().headOfHuntersQuest);
  ClickInJournal("Artelit  mushroom");
  // The item still moves the quest to its next stage; only the marker is held back, so the compass
  // target stays empty.
  Do("give \"Artelis mushroom\"");
  EXPECT_FALSE(Quests().hasActivaQuest);
  ExpectStage(&QuestManager::headOfHuntersQuest, mushroom_stage::kMushroomFound, "");
}

TEST_F(Journal, TheCompassShowsWhichWayToTurn) {
  Begin("robber");
  Quests().AddQuestToJournal(Quests().headOfHuntersQuest);  // due west of here
  const Compass& compass = *Quests().compass;
  const float width = compass.compassImage->Get<WidgetRect>()->size.x;
  // Pairs of the hero's yaw and the expected bearing, which is 270 - yaw brought into -180 to 180.
  // Yaw 0 gives 270, hence -90, and the icon stands at minus a quarter of the width.
  const std::pair<int, float> cases[] = {{270, 0}, {180, 90}, {0, -90}, {100, 170}};
  for (const auto& [yaw, bearing] : cases) {
    Do(fmt::format("place -98 24 55 {}", yaw));
    driver.RunFrame();
    EXPECT_NEAR(compass.icon->LocalPosition().x, width * bearing / 360, 1) << yaw;
    EXPECT_NEAR(compass.compassImage->uv.min.x, yaw / 360.f, 0.001) << yaw;
  }
}

TEST_F(Journal, PlainAnswersToTheVillageWinItsTrustWithOneQuestToSpare) {
  Begin("robber");
  std::vector<int> prestige;
  for (const Quest* quest : {&Quests().fayeQuest, &Quests().headOfGuardQuest, &Quests().headOfVillageQuest,
                             &Quests().headOfHuntersQuest, &Quests().librarianSurveyQuest}) {
    prestige.push_back(quest->prestigeReward);
  }
  // Taking away the largest reward covers the worst single quest to miss: the other four must
  // still bring 50 prestige.
  EXPECT_GE(std::reduce(prestige.begin(), prestige.end()) - std::ranges::max(prestige), 50);
}

TEST_F(Journal, NamesWhatIsWrongWithItsContent) {
  Begin("robber");
  const TemporaryFolder folder;
  const std::pair<std::string, std::string> cases[] = {
      {R"(stages = [{ marker = "Faye", goal = "a" }])", "this quest has 2 stages"},
      {R"(stages = [{ marker = "Fay", goal = "a" }, {}])", "stages[0].marker: there is no such object"},
      {R"(stages = [{ marker = "Faye", goal = "" }, {}])", "stages[0].goal: is empty"},
      {R"(item = "Spoon")", "MainQuest.item"},
  };
  for (const auto& [fields, problem] : cases) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // ReadQuests opens it. Each case overwrites the one before.
    std::ofstream(folder.Path() / "quests.toml") << "[MainQuest]\ndescription = \"a\"\n" << fields;
    const std::string error = ErrorOf([&] { ReadQuests(GetScene(), folder.Path() / "quests.toml"); });
    EXPECT_NE(error.find(problem), std::string::npos) << error;
  }
}

TEST(QuestRecord, RejectsAStageThatAQuestDoesNotHave) {
  QuestsData data;
  data.description[1] = "taken";
  // The nearest values outside the range: one below the first stage and one past kReport.
  for (const int stage : {-1, traitor_stage::kReport + 1}) {
    data.questStage[1] = stage;
    EXPECT_EQ(ErrorOf([&] { data.Check(); }),
              fmt::format("the quest \"Find traitor\" has no stage {}", stage));
  }
}

}  // namespace
}  // namespace valley
