/*
 * Plays the hunt for the traitor Solovey from Faye's request to each of its endings. FollowClues
 * leads to the fight in the glade, Judge adds the bandit's death and a verdict, and Jail adds the
 * talk with the prison guard. The tests branch off from one of these three and check the stage,
 * the pay, and where Solovey stands afterwards.
 */
#include "game/characters/civilian_ai.h"
#include "game/player/player_notices.h"
#include "game/quests/story_posts.h"
#include "game/quests/story_test.h"

namespace valley {
namespace {

using namespace traitor_stage;

constexpr auto kQuest = &QuestManager::fayeQuest;

class TraitorQuest : public StoryTest {
 protected:
  // As far as the glade; `reached` is told of each stage.
  void FollowClues(const std::function<void(int, const std::string&)>& reached = [](int, const std::string&) {
  }) {
    // Each call of reached follows the step that brings on its stage and comes when the talk is
    // over, so a caller may save and load there.
    Talk("Faye", {"Do you need a help?", "I will help you."});
    reached(kDiary, "Spot Diary");
    Talk("Ben's diary");
    Talk("Ben's diary");
    reached(kAskFaye, "Faye");
    Talk("Faye", {"Do you know something about \"Ben's place\"?"});
    reached(kStrangeBook, "Spot Strange book");
    Talk("Strange book");
    reached(kAskBob, "Bob");
    Talk("Bob", {"I am looking for betrayer", "Where I can find him?"});
    reached(kFindMeeting, "SoloveyBandit");
    // Walking up to the meeting brings on the next stage, with no answer given; the wait lets the
    // game notice the hero.
    Do("place -12 22.1 -98");
    driver.Wait(0.1f);
    reached(kFightBandit, "SoloveyBandit");
  }
  void Judge(const std::string& verdict) {
    FollowClues();
    Kill({"SoloveyBandit"});
    ExpectStage(kQuest, kJudge, "Solovey");
    Talk("Solovey", {verdict});
  }
  void Jail() {
    Judge("You are under arrest,Solovey!");
    ExpectStage(kQuest, kSentence, "Village prison guard");
    Talk("Village prison guard");
  }
  bool IsInCage() { return Distance(GetScene().Find("Solovey")->Position(), post::kInCage.position) < 0.01f; }
};

TEST_F(TraitorQuest, TheTraitorEscapesFromOneWhoWalksAway) {
  Begin("mage");
  FollowClues([&](int stage, const std::string& target) { ExpectStage(kQuest, stage, target); });
  // Going away before the bandit is beaten leaves out kJudge and kSentence: the stage goes
  // straight to kReport.
  Do("place 10 22.5 -58");
  driver.Wait(0.1f);
  ExpectStage(kQuest, kReport, "Faye");
  EXPECT_LT(glm::distance(Flat(Object("Solovey").Position()), Flat(post::kHideout.position)), 1);
  // The answer "Yes" takes 50 gold, so the purse is filled with just that much.
  Do("set gold 50");
  EXPECT_EQ(HandIn(kQuest, "Faye", {"I lost him", "Yes"}), Gain(-50, 0));
}

TEST_F(TraitorQuest, EveryFatePaysByTheAnswerAboutHisSister) {
  const auto jail = [&] { Jail(); };
  const auto execute = [&] {
    Judge("You are already dead");
    // The goal already asks for the killing while the compass points to Faye; kReport is reached
    // once he is dead.
    EXPECT_EQ(Quests().fayeQuest.entry->CurrentGoal(), "Kill Solovey");
    ExpectStage(kQuest, kSentence, "Faye");
    Kill({"Solovey"});
  };
  const auto release = [&] { Judge("I won't arrest you,go"); };
  // Killed before he is judged, he has only to be reported, like one who is condemned.
  const auto slay = [&] {
    FollowClues();
    Kill({"SoloveyBandit", "Solovey"});
  };
  // After an arrest or a death, "Yes" brings 50 gold less and 10 prestige more than "No": 100 and
  // 40 against 150 and 30 for the arrest. Letting him go earns nothing.
  const struct {
    std::function<void()> fate;
    Words report;
    Gain gain;
  } cases[] = {
      {jail, {"He is arrested", "Yes"}, {100, 40}}, {jail, {"He is arrested", "No"}, {150, 30}},
      {execute, {"He is dead", "Yes"}, {100, 30}},  {execute, {"He is dead", "No"}, {150, 20}},
      {slay, {"He is dead", "Yes"}, {100, 30}},     {release, {"I lost him", "No"}, {0, 0}},
  };
  for (const auto& [fate, report, gain] : cases) {
    SCOPED_TRACE(report[0] + ", " + report[1]);
    Begin("paladin");
    fate();
    ExpectStage(kQuest, kReport, "Faye");
    EXPECT_EQ(HandIn(kQuest, "Faye", report), gain);
  }
}

TEST_F(TraitorQuest, ThePrisonerStaysInHisCageWhateverBecomesOfTheQuest) {
  Begin("robber");
  Jail();
  driver.Wait(2);
  EXPECT_TRUE(IsInCage());
  Talk("Solovey");
  ClickInJournal("Find Dragon scroll");
  // Bob's death removes the quest from the journal after the prisoner is locked up. He must stay
  // caged, and must not count as run away.
  Kill({"Bob"});
  EXPECT_FALSE(Quests().fayeQuest.entry);
  Reload();
  driver.Wait(2);
  EXPECT_TRUE(IsInCage());
  EXPECT_FALSE(Quests().soloveyRunnedAway);
  // Talk throws if no conversation opens, so the call below is itself the check that he still
  // speaks after an attack on the village.
  The<GameManager>().villageAttackedByPlayer = true;
  Talk("Solovey");  // which has a way out even now
}

TEST_F(TraitorQuest, AFrightenedPrisonerIsNoEnemyOnceHeIsInTheCage) {
  Begin("paladin");
  Judge("You are under arrest,Solovey!");
  Get<CivilianAI>("Solovey").Frighten(Player().Object());
  // An ASSERT, because a count that was zero from the start would make the check after JailSolovey
  // prove nothing.
  ASSERT_EQ(Player().combatEnemies, 1);
  Quests().JailSolovey();
  EXPECT_EQ(Player().combatEnemies, 0);
}

TEST_F(TraitorQuest, TheTraitorFleesWhenItFails) {
  Begin("robber");
  Judge("You are under arrest,Solovey!");
  ClickInJournal("Find Dragon scroll");
  // The guard dies between the arrest and the cell, which fails the quest and clears the arrest.
  Kill({"Village prison guard"});
  EXPECT_EQ(Shown(Player().Notices().questFailed), "Quest failed:Find traitor");
  EXPECT_TRUE(Quests().soloveyRunnedAway);
  EXPECT_FALSE(Quests().soloveyArrested);
  Reload();
  // The hideout is checked after the load and five more seconds, so he must also stay there.
  driver.Wait(5);
  EXPECT_LT(glm::distance(Flat(Object("Solovey").Position()), Flat(post::kHideout.position)), 1);
}

}  // namespace
}  // namespace valley
