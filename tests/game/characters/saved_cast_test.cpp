/*
 * Puts fighters, bodies and summoned servants into particular states, saves and loads the game,
 * and checks that what comes back is the same. Each test begins a new game as a paladin, arranges
 * the scene, calls SaveAndLoad and looks everybody up again by name. Quest counts, targets and
 * enemy counts are read after the load, as it must neither lose them nor add to them a second
 * time. Where a fight has to be under way first, the test waits for a mage to summon his servant.
 */
#include "cast_test.h"
#include "engine/physics/collider.h"
#include "game/characters/decline_animation_script.h"
#include "game/combat/summoned_ai.h"
#include "game/items/inventory.h"
#include "game/items/item.h"
#include "game/items/loot.h"
#include "game/quests/quest_manager.h"
#include "names/layers.h"
#include "names/tags.h"

namespace valley {
namespace {

class SavedCast : public CastTest {
 protected:
  SavedCast() { Begin("paladin"); }
  void SkipAhead(float seconds) {
    driver.GetEngine().GetTime().scale = seconds * kFramesPerSecond;
    driver.RunFrame();
    driver.GetEngine().GetTime().scale = 1;
    driver.Wait(0.1f);
  }
};

// Only a body that falls in this game is cleared away in time.
TEST_F(SavedCast, TheDeadComeBackAsBodiesThatCountOnceAndStayWithTheirLoot) {
  Put("Royalist3", Stage(0, 4));
  Put("Villager6", Stage(2, 4));
  for (const char* name : {"Royalist3", "Villager6"}) Do(std::string("kill ") + name);
  Get<Loot>("Royalist3").amountOfGold = 3;
  // Someone removed altogether must stay away after the load, unlike the two who left bodies.
  Object("Royalist2").Destroy();
  driver.Wait(2);
  // Two seconds have passed since the kill, so this is the collider of one who has already fallen;
  // the load has to give the body the same size.
  const Vec3 size = Get<BoxCollider>("Royalist3").Size();
  SendPlayerAway();
  SaveAndLoad();
  driver.Wait(4);
  // One, not two: bringing the body back must not count the death again.
  EXPECT_EQ(The<QuestManager>().killedRoyalists, 1);
  EXPECT_EQ(Get<BoxCollider>("Royalist3").Size(), size);
  EXPECT_FALSE(GetScene().Find("Royalist2"));

  Do("wait 700");
  for (const char* name : {"Royalist3", "Villager6"}) {
    ASSERT_TRUE(GetScene().Find(name)) << name;
    EXPECT_EQ(Object(name).GetLayer(), layer::kCorpse) << name;
    EXPECT_EQ(Animation(name), "Death") << name;
  }
  Play({"walk Royalist3", "aim Royalist3", "press action", "click \"Take all\""});
  Play({"walk Villager6", "aim Villager6", "press action", "click \"Take all\""});
  // The 3 were put on the royalist above; the other 4 are what the villager carries.
  EXPECT_EQ(Player().gold, 3 + 4);
  EXPECT_EQ(The<Inventory>().Count("Militia shield"), 1);
  EXPECT_EQ(The<Inventory>().Count("Egg"), 1);
}

TEST_F(SavedCast, ABodyRemembersWhomItFoughtAcrossALoad) {
  Warrior("Royalist1").Alert(Player().Object());
  Villager("Villager2").Frighten(Player().Object());
  driver.Wait(0.1f);
  // Whether a guard is found within this tenth of a second is not what is tested. Whatever the
  // answer was, the load must bring it back.
  const bool toldAGuard = Villager("Villager2").guardFound;
  for (const char* name : {"Royalist1", "Villager2"}) Do(std::string("kill ") + name);
  driver.Wait(0.1f);
  SaveAndLoad();
  const GuardAI& body = Warrior("Royalist1");
  EXPECT_TRUE(body.isAlerted);
  EXPECT_TRUE(body.startCancelCoroutine);
  EXPECT_EQ(body.objectToAttack.Get(), &Player().Object());
  const CivilianAI& villager = Villager("Villager2");
  EXPECT_TRUE(villager.hasBeenAttacked);
  EXPECT_EQ(villager.guardFound, toldAGuard);
  EXPECT_EQ(villager.attacker.Get(), &Player().Object());
}

TEST_F(SavedCast, OneKilledWhileStunnedIsNotLostToHisQuest) {
  // A stun holds back the fall, so the save is made while he is killed but not yet down. After the
  // second kill the count must be 1, neither 0 for a lost death nor 2 for one counted twice.
  Get<DeclineAnimationScript>("Royalist1").StunAnimation();
  Do("kill Royalist1");
  SaveAndLoad();
  Do("kill Royalist1");
  driver.Wait(0.1f);
  EXPECT_EQ(The<QuestManager>().killedRoyalists, 1);
}

TEST_F(SavedCast, OneWhoAppearsLateSurvivesALoadWhateverWasPickedUpBefore) {
  // With the items gone before the save, a load that relied on them to find the later arrivals
  // would go wrong.
  GetScene().ForEach<Item>([](Item& item) { item.Object().Destroy(); });
  driver.Wait(0.1f);
  auto& quests = The<QuestManager>();
  quests.headOfGuardQuest.questCompleted = true;
  Object("WatchtowerBandit").SetActive(true);
  driver.Wait(0.1f);
  // An odd figure tells restored health from the health he starts with.
  Warrior("WatchtowerBandit").currentHP = 17;
  SaveAndLoad();
  driver.Wait(0.1f);
  ASSERT_TRUE(GetScene().Find("WatchtowerBandit"));
  EXPECT_EQ(Warrior("WatchtowerBandit").currentHP, 17);
}

// His servant falls with him; saving again after a load writes what was loaded.
TEST_F(SavedCast, AFallenMageLeavesNoServantInTheSave) {
  MakePlayerTough();
  PutPlayer(Stage(-5, 0), 90);
  Put("Bandit5", Stage(2, 0));
  ASSERT_TRUE(Within(10, [&] { return static_cast<bool>(Warrior("Bandit5").mageSummoned); }));
  Do("kill Bandit5");
  driver.Wait(1);
  const auto summons = [&] { return Do("state")["records"]["guardData"]["mageSummonedType"]; };
  // Taken a second after the mage's death, when his servant has had time to fall with him.
  const auto before = summons();
  SaveAndLoad();
  driver.Wait(0.1f);
  EXPECT_EQ(summons(), before);
}

// A load makes both servants anew, elsewhere and after some of those who fought them.
TEST_F(SavedCast, WhoeverFoughtAServantFightsItAgainAfterALoad) {
  MakePlayerTough();
  PutPlayer(Stage(-5, 0), 90);
  Put("Bandit5", Stage(2, 0));
  ASSERT_TRUE(Within(10, [&] { return static_cast<bool>(Warrior("Bandit5").mageSummoned); }));
  driver.Wait(0.1f);
  Player().currentSummonedMelee =
      Player().Summon(*Player().summonedMelee, Stage(-4, 3), kNoRotation).Object();
  // The load replaces both servants, so handles kept from before would point at the old ones.
  // Calling this again reads the current pair.
  const auto servants = [&] {
    return std::array{Warrior("Bandit5").mageSummoned, Player().currentSummonedMelee};
  };
  std::vector<std::pair<std::string, size_t>> fights;  // each warrior, and which of the two he fights
  size_t mageAt = 0;                                   // the first warrior who is made after the mage
  GetScene().ForEach<GuardAI>([&](GuardAI& warrior) {
    if (&warrior == &Warrior("Bandit5")) mageAt = fights.size();
    if (warrior.Object().HasTag(tag::kBandit) || !warrior.IsLiving()) return;
    // The warriors take turns: the first listed fights servant 0, the mage's, the second fights
    // servant 1, the player's, and so on. Names are kept because the warriors are looked up again
    // after the load.
    fights.emplace_back(std::string(warrior.Object().Name()), fights.size() % 2);
    warrior.Alert(servants()[fights.back().second]);
  });
  // These two bounds put at least two fighters before the mage and two after him, and since the
  // servants alternate, each servant has an opponent on either side. With mageAt at 2, for
  // example, fighters 0 and 1 come before him, and there must be at least 4 in all.
  ASSERT_GT(mageAt, 1);
  ASSERT_LT(mageAt + 1, fights.size());

  SaveAndLoad();
  for (const auto& [name, servant] : fights) {
    // Checked first, because two empty handles could compare equal and hide a servant that was not
    // made again.
    ASSERT_TRUE(servants()[servant]);
    EXPECT_EQ(Warrior(name).objectToAttack, servants()[servant]) << name << " fights servant " << servant;
  }
}

// A fallen servant is not made anew, so nobody is saved as fighting it.
TEST_F(SavedCast, ABodyThatFoughtAFallenServantComesBackFightingNoOne) {
  MakePlayerTough();
  PutPlayer(Stage(-5, 0), 90);
  Put("Bandit5", Stage(2, 0));
  ASSERT_TRUE(Within(10, [&] { return static_cast<bool>(Warrior("Bandit5").mageSummoned); }));
  driver.Wait(0.1f);
  const ObjectHandle servant = Warrior("Bandit5").mageSummoned;
  Warrior("Royalist1").Alert(servant);
  Do("kill Royalist1");
  servant->Get<SummonedAI>()->currentHP = 0;
  driver.Wait(0.1f);
  // The body still names the fallen servant here, so there is a target that the save has to leave
  // out.
  ASSERT_EQ(Warrior("Royalist1").objectToAttack, servant);
  const auto targets = [&] { return Records()["guardData"]["objectToAttackID"]; };
  const auto before = targets();
  SaveAndLoad();
  // The record is compared as well as the body, so a target that no longer exists cannot slip back
  // in with the next save.
  EXPECT_EQ(targets(), before);
  EXPECT_FALSE(Warrior("Royalist1").objectToAttack);
}

TEST_F(SavedCast, ABattleGoesOnAfterALoadAndLeavesNoEnemiesCounted) {
  MakePlayerTough();
  PutPlayer(Stage(-5, 0), 90);
  const char* bandits[] = {"Bandit3", "Bandit5", "Bandit8"};
  // The three stand in a row at -3, 0 and 3 north, all 7 east of the player.
  for (int i = 0; i < 3; ++i) Put(bandits[i], Stage(2, 3.f * i - 3));
  Villager("Villager2").Frighten(Player().Object());
  ASSERT_TRUE(Within(10, [&] { return Warrior("Bandit5").mageSummoned && Player().combatEnemies >= 5; }))
      << "summoned: " << static_cast<bool>(Warrior("Bandit5").mageSummoned)
      << ", enemies: " << Player().combatEnemies;
  Warrior("Bandit5").mageSummoned->Get<SummonedAI>()->currentHP = 23;
  SaveAndLoad();
  driver.Wait(0.1f);
  ASSERT_TRUE(Warrior("Bandit5").mageSummoned);
  EXPECT_EQ(Warrior("Bandit5").mageSummoned->Get<SummonedAI>()->currentHP, 23);
  EXPECT_TRUE(Villager("Villager2").hasBeenAttacked);
  // The fight has to go on by itself: nobody is alerted again after the load, yet the player must
  // lose health in the next five seconds.
  const int health = Player().currentHealth;
  driver.Wait(5);
  EXPECT_LT(Player().currentHealth, health);

  for (const char* name : bandits) Do(std::string("kill ") + name);
  // The bandits are dead and the player is far off, so the villager can calm down. An enemy
  // counted twice by the load would keep the count above 0.
  PutPlayer({-120, 40, 150});
  EXPECT_TRUE(
      Within(100, [&] { return !Villager("Villager2").hasBeenAttacked && Player().combatEnemies == 0; }))
      << "in flight: " << Villager("Villager2").hasBeenAttacked << ", enemies: " << Player().combatEnemies;
}

}  // namespace
}  // namespace valley
