/*
 * Checks what the story does to the cast: deaths counted by group, meetings that a death sets off,
 * and people who change sides or walk to new posts. The tests bring the quests to a given point
 * through the quest and dialogue managers, then let time pass or load a save. Quest stages are set
 * before the save, because people's sides and destinations after it are expected to follow from
 * them.
 */
#include "cast_test.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/quests/quest_manager.h"
#include "game/quests/story_posts.h"
#include "names/tags.h"

namespace valley {
namespace {

using StoryHooks = CastTest;

TEST_F(StoryHooks, DeathsAreCountedByGroup) {
  Begin("paladin");
  // Some of those killed are not counted: two royalists by name give 1, and two undead give 1.
  for (const char* name : {"HeadOfRoyalists", "StrangeRoyalist", "Republican1", "Republican4", "UndeadMelee3",
                           "\"UndeadMelee3 (1)\"", "HeadOfGuard", "HeadOfBandit"})
    Do(std::string("kill ") + name);
  driver.Wait(1);
  const auto& quests = The<QuestManager>();
  EXPECT_EQ(quests.killedRoyalists, 1);
  EXPECT_EQ(quests.killedRepublicans, 2);
  EXPECT_EQ(quests.killedWarriors, 1);
  EXPECT_EQ(The<GameManager>().killedDungeon, 1);
  // For a paladin this stays false although he was killed; the robber's game below expects true.
  EXPECT_FALSE(The<DialogueManager>().headOfGuardKilled);
  EXPECT_TRUE(The<GameManager>().headOfBanditKilled);
  EXPECT_EQ(Player().prestige, 100);
}

TEST_F(StoryHooks, TheHeadOfTheBanditsComesToMeetARobberWhoKilledTheHeadOfTheGuard) {
  Begin("robber");
  Do("kill HeadOfGuard");
  driver.Wait(30);
  EXPECT_TRUE(The<DialogueManager>().headOfGuardKilled);
  EXPECT_LT(Distance(Object("HeadOfBandit").Position(), post::kStrangersSpot.position), 0.5f);
  EXPECT_EQ(Animation("HeadOfBandit"), "Idle");
}

// Tags are not saved; the war says which side he is on.
TEST_F(StoryHooks, TheSpyKeepsTheSideHeWentOverToThroughALoad) {
  const struct {
    std::optional<int> stage;
    bool completed;
    Tag side;
  } cases[] = {{std::nullopt, false, tag::kRoyalist},
               {std::nullopt, true, tag::kRepublican},
               {battle_stage::kRallying, false, tag::kRoyalist},
               {battle_stage::kFighting, false, tag::kRepublican}};
  Begin("paladin");
  // The cases share one game, so their order matters. Those without a stage come first, because
  // the journal entry that a later case adds is there from then on.
  for (const auto& [stage, completed, side] : cases) {
    SCOPED_TRACE(testing::Message() << stage.value_or(-1) << (completed ? " completed" : ""));
    // Fetched anew in each round, since a load lies between them.
    auto& quests = The<QuestManager>();
    Quest& war = quests.headOfRepublicansSecondQuest;
    if (stage && !war.entry) quests.AddQuestToJournal(war);
    if (stage) war.entry->questStage = *stage;
    war.questCompleted = completed;
    SaveAndLoad();
    EXPECT_TRUE(Object("StrangeRoyalist").HasTag(side));
  }
}

TEST_F(StoryHooks, BobWalksOnAfterALoad) {
  Begin("paladin");
  auto& quests = The<QuestManager>();
  quests.AddQuestToJournal(quests.fayeQuest);
  // The quest has to be in the journal before its stage can move on. The third stage and the
  // meeting then follow in the order of the story, which sets Bob walking before the save.
  quests.AdvanceQuestStage(quests.fayeQuest, traitor_stage::kStrangeBook);
  quests.FayeQuestStageThree();
  driver.Wait(0.1f);
  quests.FayeQuestMeeting();
  driver.Wait(1);
  SaveAndLoad();
  EXPECT_EQ(Animation("Bob"), "Walk");
  EXPECT_TRUE(Within(60, [&] { return Animation("Bob") == "Idle"; }));
  EXPECT_LE(Distance(Object("Bob").Position(), post::kBobsPost.position), 1);
}

TEST_F(StoryHooks, ALoadSendsTheArmysPatrolsToTheirPosts) {
  Begin("paladin");
  auto& story = The<DialogueManager>();
  // Nothing has been sent anywhere yet: these flags only go into the save, and it is the load that
  // must act on them.
  story.knowAboutScroll = story.extraWarriorsInArmy = true;
  The<QuestManager>().headOfRoyalistsSecondQuest.questCompleted = true;
  SaveAndLoad();
  const std::pair<const char*, Vec3> posts[] = {{"Royalist3", {29.54f, 21.50507f, -58.65f}},
                                                {"Royalist4", {24.36f, 21.42112f, -57.78f}}};
  driver.Wait(4);
  for (const auto& [name, post] : posts) {
    EXPECT_EQ(Get<NavAgent>(name).Destination(), post) << name;
    EXPECT_EQ(Animation(name), "Run") << name;
  }
  // The other army's patrol is not sent running by the royalists' quest.
  EXPECT_NE(Animation("Republican3"), "Run");
}

}  // namespace
}  // namespace valley
