/*
 * Plays the rival Republican and Royalist quest lines, and the bandit war they lead into, through
 * conversations, kills and hand-ins. Between them the tests check quest stages, rewards, hostility
 * and the posts soldiers are sent to. The fixture holds the steps they share; these work on the
 * game in progress, so Begin has to come first. Reloads stand between many steps, so that the
 * story must go on from saved state as well as from live state.
 */
#include "game/player/player_notices.h"
#include "game/quests/story_test.h"
#include "names/scenes.h"

namespace valley {
namespace {

using Q = QuestManager;

// The button, for where the class line reads the same.
constexpr const char* kPlainAnswer = "DialogAnswer2";

class WarQuests : public StoryTest {
 protected:
  // Four numbered names with the commander last: "Royalist" gives Royalist1 to Royalist4, then
  // HeadOfRoyalists. Killing the whole list therefore takes the commander too.
  static Words Soldiers(const std::string& side, const std::string& commander) {
    return {side + "1", side + "2", side + "3", side + "4", commander};
  }
  const Words royalists = Soldiers("Royalist", "HeadOfRoyalists");
  const Words republicans = Soldiers("Republican", "HeadOfRepublican");

  // A short cut through the first Republican quest: the orders are given before the talk that
  // offers it, so the same talk can end it, with no spy met and no patrol killed. What is gained
  // is not checked here.
  void BringOrders() {
    Do("give \"Royalists orders\"");
    HandIn(&Q::headOfRepublicansQuest, "HeadOfRepublican", {"Do you need a help?", kPlainAnswer});
  }
  // The two talks are parted by a reload, so the offer to gather soldiers has to survive a load.
  // The closing reload means that callers carry on from a loaded game.
  void GatherSoldiers() {
    Do("set prestige 50");
    Talk("VillageHead", {"Do you know something about Dragon scroll?"});
    Reload();
    Talk("VillageHead", {"Gather soldiers"});
    Reload();
  }
  // Compares the post a soldier is assigned, not the place where he stands, so nobody needs to
  // have walked there yet.
  void ExpectSentTo(Regroup regroup) {
    for (const SquadPost& post : PostsOf(regroup)) {
      const auto member = GetScene().Find<Inhabitant>(post.member);
      // Earlier battles may have killed some of the squad, so only those who are found alive are
      // held to a post.
      if (!member || !member->IsLiving()) continue;
      EXPECT_EQ(member->startPosition, post.position) << post.member;
    }
  }
  // HeadOfBandit has to be dead already, since the scroll comes from plundering him; both callers
  // kill him just before.
  void LeaveWithScroll() {
    Plunder("HeadOfBandit");
    ExpectStage(&Q::mainQuest, main_stage::kScrollTaken, "FinishDialog");
    Use("FinishDialog");
    Choose({"Next page", "Next page", "Next page", "Next page", "Finish the game"});
    driver.Wait(0.1f);
    EXPECT_EQ(GetScene().Name(), scene_name::kMenu);
  }
  // The guards' posts are checked before the reload. A caller that checks the allies' posts
  // afterwards reads them from the loaded game.
  void OrderAttack() {
    AwaitArrival("HeadOfGuard");
    Talk("HeadOfGuard", {"For the village!"});
    ExpectSentTo(Regroup::GuardsAttack);
    Reload();
  }
};

TEST_F(WarQuests, TheRepublicansWinAndJoinTheVillagesArmy) {
  Begin("robber");
  Talk("HeadOfRepublican", {"Do you need a help?", "I will help you,if you pay well"});
  ExpectStage(&Q::headOfRepublicansQuest, orders_stage::kTaken, "StrangeRoyalist");
  Talk("StrangeRoyalist");
  ExpectStage(&Q::headOfRepublicansQuest, orders_stage::kSpyMet, "PatrolRoyalistPlace");
  Kill({"PatrolRoyalist1", "PatrolRoyalist2"});
  ExpectStage(&Q::headOfRepublicansQuest, orders_stage::kPatrolKilled, "PatrolRoyalist2");
  // Looking into the body and closing it again counts as the search. The orders are obtained only
  // when the body is plundered, which is a stage of its own.
  Use("PatrolRoyalist2");
  driver.Click("Close");
  ExpectStage(&Q::headOfRepublicansQuest, orders_stage::kPatrolSearched, "HeadOfRoyalists");
  Plunder("PatrolRoyalist2");
  ExpectStage(&Q::headOfRepublicansQuest, orders_stage::kOrdersObtained, "HeadOfRepublican");
  EXPECT_EQ(HandIn(&Q::headOfRepublicansQuest, "HeadOfRepublican", {"I have orders"}), Gain(300, 0));

  Talk("HeadOfRepublican", {"I want to join", "Let's do it", "Let's go"});
  ExpectStage(&Q::headOfRepublicansSecondQuest, battle_stage::kRallying, "HeadOfRepublican");
  AwaitArrival("HeadOfRepublican");
  Talk("HeadOfRepublican", {"For the Republic!"});
  // The signal itself sets the flag, before a single royalist has been killed.
  EXPECT_TRUE(The<GameManager>().royalistAttackedByPlayer);
  ExpectSentTo(Regroup::RepublicansAttack);
  ExpectStage(&Q::headOfRepublicansSecondQuest, battle_stage::kFighting, "RoyalistCamp");
  Kill(royalists);
  // The win has to hold after this wait; the Royalist test looks for it straight after the kills.
  driver.Wait(35);
  ExpectStage(&Q::headOfRepublicansSecondQuest, battle_stage::kWon, "HeadOfRepublican");
  EXPECT_EQ(HandIn(&Q::headOfRepublicansSecondQuest, "HeadOfRepublican", {"We did it!"}), Gain(250, 10));

  GatherSoldiers();
  Talk("HeadOfRepublican", {"We need help with bandits"});
  ExpectSentTo(Regroup::RepublicansMuster);
  Reload();
  OrderAttack();
  ExpectSentTo(Regroup::RepublicansJoinAttack);
}

TEST_F(WarQuests, TheRoyalistsWinAndJoinTheVillagesArmy) {
  Begin("mage");
  Talk("HeadOfRoyalists", {"Do you need a help?", "I will help you,but I need knowledge"});
  ExpectStage(&Q::headOfRoyalistsQuest, spy_stage::kTaken, "HeadOfGuard");
  // This is the long way to kFoundOut, through the guard. A lie told to StrangeRoyalist reaches
  // the same stage in WhatIsDoneAlreadyIsHandedInFromTheOffer.
  Talk("HeadOfGuard", {"I want to talk about royalists..."});
  ExpectStage(&Q::headOfRoyalistsQuest, spy_stage::kFoundOut, "HeadOfRoyalists");
  Talk("HeadOfRoyalists", {"I have information about traitor"});
  ExpectStage(&Q::headOfRoyalistsQuest, spy_stage::kReported, "StrangeRoyalist");
  Kill({"StrangeRoyalist"});
  ExpectStage(&Q::headOfRoyalistsQuest, spy_stage::kDead, "HeadOfRoyalists");
  // The mage asked for knowledge, so the first part of the gain is 0, and a summoning item comes
  // with it.
  EXPECT_EQ(HandIn(&Q::headOfRoyalistsQuest, "HeadOfRoyalists", {"He is dead"}), Gain(0, 5));
  EXPECT_EQ(Carried("Summon archer"), 1);

  Talk("HeadOfRoyalists", {"I want to join", "I will help you,but I need knowledge"});
  ExpectStage(&Q::headOfRoyalistsSecondQuest, battle_stage::kRallying, "HeadOfRoyalists");
  AwaitArrival("HeadOfRoyalists");
  Talk("HeadOfRoyalists", {"For the King!"});
  EXPECT_TRUE(The<GameManager>().republicanAttackedByPlayer);
  ExpectStage(&Q::headOfRoyalistsSecondQuest, battle_stage::kFighting, "RepublicansCamp");
  Kill(republicans);
  ExpectStage(&Q::headOfRoyalistsSecondQuest, battle_stage::kWon, "HeadOfRoyalists");
  EXPECT_EQ(HandIn(&Q::headOfRoyalistsSecondQuest, "HeadOfRoyalists", {"We did it!"}), Gain(0, 10));

  GatherSoldiers();
  Talk("HeadOfRoyalists", {"We need help with bandits"});
  ExpectSentTo(Regroup::RoyalistsMuster);
  OrderAttack();
  ExpectSentTo(Regroup::RoyalistsJoinAttack);
}

// Talking to HeadOfRoyalists leads from the meeting with the spy straight to kOrdersObtained, past
// the killing and searching of the patrol.
TEST_F(WarQuests, APaladinTalksTheOrdersOutOfTheEnemyAndThePatrolLivesOn) {
  Begin("paladin");
  Talk("HeadOfRepublican", {"Do you need a help?", "I will do my best"});
  Talk("StrangeRoyalist");
  Talk("HeadOfRoyalists", {"I arrived on orders"});
  ExpectStage(&Q::headOfRepublicansQuest, orders_stage::kOrdersObtained, "HeadOfRepublican");
  EXPECT_EQ(HandIn(&Q::headOfRepublicansQuest, "HeadOfRepublican", {"I have orders"}), Gain(0, 10));
  EXPECT_TRUE(GetScene().Find("PatrolRoyalist1"));
}

TEST_F(WarQuests, ADeadSpyLeavesOnlyTheOrdersToGet) {
  Begin("robber");
  Talk("HeadOfRepublican", {"Do you need a help?", "I will help you"});
  Kill({"StrangeRoyalist"});
  EXPECT_EQ(Quests().headOfRepublicansQuest.entry->CurrentGoal(), "Get orders");
  // With the spy dead the stage stays at kTaken, but the goal has moved on to the orders and there
  // is no one left to point at.
  ExpectStage(&Q::headOfRepublicansQuest, orders_stage::kTaken, "");
  // The quests are told of the orders directly, without a body to plunder, and that alone must
  // turn the compass to the commander.
  Quests().OnItemGained("Royalists orders", true, true);
  EXPECT_EQ(CompassTarget(), "HeadOfRepublican");
}

TEST_F(WarQuests, TheEnemyStaysHostileAfterALoadThoughTheCommanderFellInTheBattle) {
  Begin("robber");
  BringOrders();
  Talk("HeadOfRepublican", {"I want to join", "Let's do it", "Let's go"});
  AwaitArrival("HeadOfRepublican");
  Talk("HeadOfRepublican", {"For the Republic!"});
  ClickInJournal("Find Dragon scroll");
  Kill({"HeadOfRepublican"});
  // The commander's death removes the open quest, so after the reload the hostility can't be
  // worked out from it and has to come from what was saved.
  EXPECT_FALSE(Quests().headOfRepublicansSecondQuest.entry);
  Reload();
  EXPECT_TRUE(The<GameManager>().royalistAttackedByPlayer);
}

TEST_F(WarQuests, WhatIsDoneAlreadyIsHandedInFromTheOffer) {
  Begin("robber");
  BringOrders();
  // The enemy falls before the battle quest is even offered, so one conversation both takes it and
  // hands it in.
  Kill(royalists);
  EXPECT_EQ(Complete(&Q::headOfRepublicansSecondQuest, "HeadOfRepublican", {"I want to join", kPlainAnswer}),
            Gain(250, 10));

  // The other side needs a new game, because HeadOfRoyalists was killed in the first half and has
  // to be spoken to here.
  Begin("robber");
  Talk("HeadOfRoyalists", {"Do you need a help?", "I will help you"});
  Talk("StrangeRoyalist", {"I am a mage"});
  ExpectStage(&Q::headOfRoyalistsQuest, spy_stage::kFoundOut, "HeadOfRoyalists");
  Kill({"StrangeRoyalist"});
  HandIn(&Q::headOfRoyalistsQuest, "HeadOfRoyalists", {"He is dead"});
  Kill(republicans);
  EXPECT_EQ(Complete(&Q::headOfRoyalistsSecondQuest, "HeadOfRoyalists", {"I want to join", kPlainAnswer}),
            Gain(250, 10));
}

TEST_F(WarQuests, ABattleWonBeforeTheSignalCanBeHandedIn) {
  Begin("robber");
  BringOrders();
  Talk("HeadOfRepublican", {"I want to join", "Let's do it", "Let's go"});
  // "For the Republic!" is never said in this test: the royalists die while the commander is still
  // on his way.
  Kill(royalists);
  // He goes round one who stands in his way, so he is spoken to where he comes to a stop.
  AwaitArrival("HeadOfRepublican");
  EXPECT_EQ(Complete(&Q::headOfRepublicansSecondQuest, "HeadOfRepublican", {"We did it!"}), Gain(250, 10));
}

TEST_F(WarQuests, FailWithTheirCommanderOrHisTrust) {
  Begin("robber");
  Talk("HeadOfRoyalists", {"Do you need a help?", "I will help you"});
  // One save serves both endings. Loading it brings back the commander and the open quest, so that
  // lost trust is tested apart from his death.
  const Json slot = Do("save")["slot"];
  Kill({"HeadOfRoyalists"});
  EXPECT_EQ(Shown(Player().Notices().questFailed), "Quest failed:Traitor");
  Do("load " + slot.dump());
  The<GameManager>().royalistAttackedByPlayer = true;
  // The flag is set by hand, and a single frame must be enough for the quest to notice it and
  // close.
  driver.RunFrame();
  EXPECT_FALSE(Quests().headOfRoyalistsQuest.entry);
}

TEST_F(WarQuests, TheVillageAttacksAloneAndTheScrollEndsTheGameAfterALoad) {
  Begin("paladin");
  ClickInJournal("Find Dragon scroll");
  ExpectStage(&Q::mainQuest, main_stage::kBegun, "VillageHead");
  // Neither commander is asked for help, so only the guards' posts are checked. The loads happen
  // inside GatherSoldiers and OrderAttack.
  GatherSoldiers();
  OrderAttack();
  Kill({"HeadOfBandit", "Bandit1", "Bandit2", "Bandit3", "Bandit4", "Bandit5", "Bandit6", "Bandit7",
        "Bandit8"});
  LeaveWithScroll();
}

TEST_F(WarQuests, ARobberFollowsTheStrangersPlot) {
  Begin("robber");
  ClickInJournal("Find Dragon scroll");
  Talk("Stranger");
  Reload();
  Kill({"HeadOfGuard"});
  Reload();
  AwaitArrival("HeadOfBandit");
  // HeadOfBandit must have come to the Stranger, not merely have stopped: once he arrives, the two
  // stand less than 10 apart.
  EXPECT_LT(Distance(Object("HeadOfBandit").Position(), Object("Stranger").Position()), 10);
  Kill({"HeadOfBandit"});
  LeaveWithScroll();
}

}  // namespace
}  // namespace valley
