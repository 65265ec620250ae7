/*
 * Sets warriors against each other or the player and checks the whole course of a fight: who
 * starts it, what a blow costs, how stuns and blocks work, and how the survivors stand down. Most
 * tests place the fighters on the stage and wait for the result. Where the exact moment of a blow
 * matters, they send the clip event themselves instead of waiting for the animation. Bodies are
 * tested too, since the living must be able to fight across them, loot them and leave them in
 * peace.
 */
#include <set>

#include "cast_test.h"
#include "engine/physics/collider.h"
#include "game/characters/decline_animation_script.h"
#include "game/characters/fraction_trigger.h"
#include "game/characters/sides.h"
#include "game/items/inventory.h"
#include "game/items/loot.h"
#include "game/quests/quest_manager.h"
#include "names/clips.h"

namespace valley {
namespace {

class Warriors : public CastTest {
 protected:
  Warriors() { Begin("paladin"); }
  // Goes through the main menu into a new game, so that no body or wounded fighter from one round
  // is left for the next.
  void Restart() {
    Do("press pause");
    driver.Click("Main menu");
    driver.Wait(0.1f);
    Begin("paladin");
  }
};

TEST_F(Warriors, FightOnSightOnlyThoseWhoAreTheirEnemies) {
  const struct {
    const char *one, *other;
    bool fight;
  } cases[] = {{"Guard", "Bandit1", true},         {"HeadOfGuard", "Royalist1", false},
               {"Royalist3", "Republican1", true}, {"Bandit2", "UndeadMelee1", true},
               {"Bandit4", "Bandit6", false},      {"Republican3", "Mage", false}};
  for (const auto& [one, other, fight] : cases) {
    Put(one, Stage(-4, 0));
    Put(other, Stage(4, 0));
    driver.Wait(0.1f);
    for (const char* name : {one, other}) {
      EXPECT_EQ(Warrior(name).isAlerted, fight) << name;
      // Both are switched off so that they cannot join the next pair's encounter.
      Object(name).SetActive(false);
    }
  }
}

TEST_F(Warriors, EveryKindHurtsThePlayerByItsDamageLessArmor) {
  for (const char* name : {"Bandit1", "Bandit2", "Bandit4", "Bandit3", "Bandit5"}) {
    SCOPED_TRACE(name);
    MakePlayerTough();
    Player().armor = 25;
    PutPlayer(Stage(-5, 0), 90);
    Put(name, Stage(4, 0));
    Warrior(name).damage = 100;
    std::set<int> losses;
    const auto hitHard = [&] {
      // Refills the health at each look, so each entry is what was lost since the last one: 10,000
      // less 9,925 is 75.
      losses.insert(10'000 - std::exchange(Player().currentHealth, 10'000));
      // A blow of 100 against an armor of 25 costs 75, and 150 is twice that.
      return losses.contains(75) || losses.contains(150);
    };
    EXPECT_TRUE(Within(15, hitHard));
    EXPECT_EQ(static_cast<bool>(Warrior(name).mageSummoned), Warrior(name).isMage);
    Do(std::string("kill ") + name);
    driver.Wait(2);
    EXPECT_EQ(Player().combatEnemies, 0);
    Object(name).SetActive(false);
  }
}

TEST_F(Warriors, TwoFactionsFightToTheEndAndTheWinnersGoHome) {
  const std::vector<std::string> sides[] = {
      {"Royalist1", "Royalist2", "Royalist3", "Royalist4", "HeadOfRoyalists"},
      {"Republican1", "Republican2", "Republican3", "Republican4", "HeadOfRepublican"}};
  for (int i = 0; i < 5; ++i) {
    // The five pairs stand in rows from 4 south to 4 north, 2 apart, with 8 between the two lines.
    Put(sides[0][i], Stage(-4, 2.f * i - 4));
    Put(sides[1][i], Stage(4, 2.f * i - 4));
  }
  const auto isBeaten = [&](const auto& side) {
    return std::ranges::none_of(side, [&](const auto& name) { return IsAlive(Object(name)); });
  };
  ASSERT_TRUE(Within(150, [&] { return isBeaten(sides[0]) || isBeaten(sides[1]); }));
  driver.Wait(8);
  for (const auto& side : sides) {
    // Eight seconds after the last of one side has fallen, a winner still running or fighting
    // would fail here just as a body without its death clip would.
    for (const std::string& name : side)
      EXPECT_EQ(Animation(name), IsAlive(Object(name)) ? "Idle" : "Death") << name;
  }
}

TEST_F(Warriors, AStunStopsOneUntilItsClipEndsAndOnlyThenLetsHimFall) {
  Get<DeclineAnimationScript>("Guard").StunAnimation();
  // Killed while stunned, he must not fall at once: half a second later the stun still plays, and
  // only by two and a half has he fallen.
  Do("kill Guard");
  driver.Wait(0.5f);
  EXPECT_EQ(Animation("Guard"), "Stun");
  driver.Wait(2);
  EXPECT_EQ(Animation("Guard"), "Death");
}

TEST_F(Warriors, AStunnedPlayerRecoversHoweverHardHePressesTheButtons) {
  Get<DeclineAnimationScript>("Player").StunAnimation();
  EXPECT_FALSE(Player().IsEnabled());
  // Six presses 0.35 apart keep up for 2.1 seconds, covering the stun. None of them may break off
  // the recovery that gives the player back his control.
  for (const std::string control : {"attack", "power", "block", "attack", "power", "block"}) {
    Do("press " + control);
    driver.Wait(0.35f);
  }
  EXPECT_TRUE(Player().IsEnabled());
}

// One who stands over a body still takes the blows of one who faces him across it.
TEST_F(Warriors, StrikeOverABody) {
  for (const bool bySummon : {false, true}) {
    SCOPED_TRACE(bySummon ? "a summon strikes a bandit" : "a bandit strikes the player");
    Restart();
    MakePlayerTough();
    // The body lies at 1, about midway between the two fighters at 0 and 1.9.
    Put("Bandit2", Stage(0, 1));
    Do("kill Bandit2");
    if (bySummon) {
      // Far away, so that the bandit and the summon have only each other close by.
      PutPlayer(Stage(-40, 0));
      Player().Summon(*Player().summonedMelee, Stage(0, 1.9f), Yaw(180)).currentHP = 10'000;
      Player().combatEnemies = 1;
      Put("Bandit1", Stage(0, 0));
    } else {
      PutPlayer(Stage(0, 0));
      Put("Bandit1", Stage(0, 1.9f), 180);
    }
    // A reference to the live field: a copy would never fall below the value noted next, and the
    // wait would always fail.
    const int& health = bySummon ? Warrior("Bandit1").currentHP : Player().currentHealth;
    const int before = health;
    EXPECT_TRUE(Within(10, [&] { return health < before; }));
  }
}

TEST_F(Warriors, ABlockStopsAPlainBlowButNotAPowerBlow) {
  Put("Guard", Stage(0, 0));
  Put("Bandit1", Stage(0, 1.8f), 180);
  GuardAI &guard = Warrior("Guard"), &bandit = Warrior("Bandit1");
  bandit.Alert(guard.Object());
  bandit.damage = 10;
  guard.armor = 25;
  // Puts the guard into his block at once, so the next blow is sure to meet it.
  guard.OnClipEvent(clip::kPauseBlock);
  bandit.OnClipEvent(clip::kDamage);
  EXPECT_EQ(guard.currentHP, guard.guardHP);
  // Ten less a quarter for armor comes to 7 in whole points, and the power blow costs two of
  // those, 14. It also breaks the block, so the plain blow that follows takes 7 more, 21 in all.
  bandit.OnClipEvent(clip::kHugeDamage);
  EXPECT_EQ(guard.currentHP, guard.guardHP - 14);
  EXPECT_EQ(Animation("Guard"), "Stun");
  bandit.OnClipEvent(clip::kDamage);
  EXPECT_EQ(guard.currentHP, guard.guardHP - 21);
}

TEST_F(Warriors, TurnToANearerEnemyOnlyFromOneWhoIsNotAtHand) {
  // Bandit2 is nearer in both cases, at 2. The guard stays with his first enemy at 3.3 and changes
  // at 3.7, so the limit lies between the two.
  for (const auto& [distance, expected] : {std::pair(3.3f, "Bandit1"), std::pair(3.7f, "Bandit2")}) {
    Put("Guard", Stage(0, 0));
    Put("Bandit1", Stage(distance, 0));
    Put("Bandit2", Stage(-2, 0));
    Warrior("Guard").Alert(Object("Bandit1"));
    driver.Wait(0.05f);
    EXPECT_EQ(Warrior("Guard").objectToAttack->Name(), expected);
  }
}

TEST_F(Warriors, OneWhoLosesThePlayerStandsDownAndWalksHisPatrolAgain) {
  GuardAI& guard = Warrior("Royalist3");
  The<GameManager>().royalistAttackedByPlayer = true;
  PutPlayer({-120, 40, 150});
  guard.Alert(Player().Object());
  // Joins the count by hand, so that standing down has something to take off it.
  guard.JoinCombatCount();
  // He is still in pursuit after 29 seconds and must have given up by 34, which brackets the time
  // he takes.
  driver.Wait(29);
  EXPECT_EQ(Animation("Royalist3"), "Run");
  driver.Wait(5);
  EXPECT_FALSE(guard.isAlerted);
  EXPECT_EQ(Player().combatEnemies, 0);
  EXPECT_EQ(Animation("Royalist3"), "Walk");
}

TEST_F(Warriors, CanKillThePrisonerOnHisWayToTheCage) {
  MakePlayerTough();
  PutPlayer(Stage(-2.5f, 0));
  Put("Solovey", Stage(0, 0));
  driver.Wait(0.1f);
  auto& quests = The<QuestManager>();
  quests.AddQuestToJournal(quests.fayeQuest);
  quests.AdvanceQuestStage(quests.fayeQuest, traitor_stage::kJudge);
  quests.ArrestSolovey();
  Put("Bandit1", Stage(1.5f, 0), 270);
  driver.Wait(0.1f);
  Warrior("Bandit1").Alert(Object("Solovey"));
  // Enough to kill with the single blow sent below, before the prisoner can get away.
  Warrior("Bandit1").damage = 1000;
  Warrior("Bandit1").OnClipEvent(clip::kDamage);
  driver.Wait(0.1f);
  EXPECT_FALSE(IsAlive(Object("Solovey")));
  // His death must also reach the animator and switch off the collider of his trigger, even though
  // he was under orders to walk.
  EXPECT_TRUE(Get<Animator>("Solovey").GetBool(clip::kIsDead));
  EXPECT_FALSE(Object("Solovey").FindDownward<FractionTrigger>()->Get<Collider>()->IsEnabled());
}

TEST_F(Warriors, ABodyIsNeverRaisedCountedCalmedOrMoved) {
  MakePlayerTough();
  const Vec3 place = Object("Bandit8").Position();
  // Only 2 from where Bandit8 falls, so the call for help below is made right beside the body.
  Put("Bandit1", place + kRight * 2.f);
  for (const char* name : {"Bandit8", "Villager1"}) Do(std::string("kill ") + name);
  driver.Wait(0.1f);
  Warrior("Bandit1").Alert(Player().Object());
  Warrior("Bandit1").CallNear();
  Warrior("Bandit8").ImmediatelyCancelAlert();
  // A living villager would be counted as an enemy of the player for this; a body must change
  // nothing.
  Villager("Villager1").Frighten(Player().Object());
  EXPECT_FALSE(Warrior("Bandit8").isAlerted);
  EXPECT_FALSE(Villager("Villager1").hasBeenAttacked);
  EXPECT_EQ(Player().combatEnemies, 0);
  driver.Wait(5);
  EXPECT_LT(Distance(Object("Bandit8").Position(), place), 0.2f);
  EXPECT_EQ(Animation("Bandit8"), "Death");
}

TEST_F(Warriors, ABodyCanBeLootedAndGoesOnlyOutOfSight) {
  Put("Bandit1", Stage(0, 0));
  Do("kill Bandit1");
  driver.Wait(1.5f);
  // Read before the looting, which moves it to the player.
  const int gold = Get<Loot>("Bandit1").amountOfGold;
  PutPlayer(Stage(1.5f, -1));
  Do("aim Bandit1");
  Do("press action");
  Do("click \"Take all\"");
  EXPECT_EQ(Player().gold, gold);
  EXPECT_EQ(The<Inventory>().Count("Beer"), 1);

  // Allows the body to go without waiting for its time. It must still stay while the player is
  // beside it, and go once he is sent away.
  Get<DeclineAnimationScript>("Bandit1").canDissapear = true;
  driver.Wait(0.1f);
  EXPECT_TRUE(GetScene().Find("Bandit1"));
  SendPlayerAway();
  driver.Wait(0.1f);
  EXPECT_FALSE(GetScene().Find("Bandit1"));
}

// His arrow lets go of the one it kills, and he goes home as one who kills with a blade does, rather than
// wait alert over the body, which would keep him from ever standing down.
TEST_F(Warriors, AnArcherWhoShootsHisTargetDeadGoesHome) {
  SendPlayerAway();
  const Vec3 home = Stage(-12, 0);
  Put("Bandit3", Stage(0, 0));
  // Gives him a home 12 west of where he shoots, so that going back is a walk that can be seen.
  Warrior("Bandit3").startPosition = home;
  // With its mind and its walking switched off, the villager stays where the arrow is aimed
  // instead of fleeing.
  Bring<CivilianAI>("Villager1", {0, 12}, 0).SetEnabled(false);
  Get<NavAgent>("Villager1").SetEnabled(false);
  Warrior("Bandit3").damage = 1000;
  Warrior("Bandit3").Alert(Object("Villager1"));
  ASSERT_TRUE(Within(5, [&] { return !IsAlive(Object("Villager1")); }));
  const auto fromHome = [&] { return Distance(Object("Bandit3").Position(), home); };
  // Both must hold at the same moment: one who stood down where he shot, or came home still alert,
  // would not pass.
  EXPECT_TRUE(Within(40, [&] { return !Warrior("Bandit3").isAlerted && fromHome() < 0.5f; }))
      << "alerted: " << Warrior("Bandit3").isAlerted << ", " << fromHome() << " from home";
  EXPECT_EQ(Animation("Bandit3"), "Idle");
}

}  // namespace
}  // namespace valley
