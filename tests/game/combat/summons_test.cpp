// Whom a summon goes for, what its blows do, and the escorted traitor.
#include "engine/animation/animator.h"
#include "game/quests/quest_manager.h"
#include "names/clips.h"
#include "names/tags.h"
#include "support/combat_test.h"

namespace valley {
namespace {

// Puts a summon among figures that cannot act, so that its choices and blows are the only thing
// that changes.
class SummonTest : public CombatTest {
 protected:
  // The frame run here lets the new summon settle in before a test reads or changes it.
  SummonedAI& PlaceSummon(Vec2 place) {
    SummonedAI& summon = Player().Summon(*Player().summonedMelee, Ground(place), kNoRotation);
    driver.RunFrame();
    return summon;
  }
  // One who stays where he is put and minds nobody.
  template <class Brain = GuardAI>
  Brain& Dummy(std::string_view name, Vec2 place) {
    // The brain, patrol, senses and navigation are all stopped, since any of them could move or
    // turn the figure. It still has its health and its side, so a summon can choose and strike it.
    Brain& brain = Get<Brain>(name);
    brain.SetEnabled(false);
    brain.EndPatrol();
    Object(name).FindChild("Senses")->SetActive(false);
    Get<NavAgent>(name).SetEnabled(false);
    Object(name).SetPosition(Ground(place));
    return brain;
  }
};

TEST_F(SummonTest, PrefersBanditsThenSoldiersThenGuardsThenVillagers) {
  Begin("mage");
  SummonedAI& summon = PlaceSummon({0, 2});
  // The order runs against distance: from the summon Bandit1 is 9 units away and Faye only about
  // 4.2. A choice by nearness would fail at the first step.
  Inhabitant* const byUrgency[] = {&Dummy("Bandit1", {0, 11}), &Dummy("Royalist1", {2, 9}),
                                   &Dummy("Republican1", {-2, 8}), &Dummy("Guard", {3, 6}),
                                   &Dummy<CivilianAI>("Faye", {-3, 5})};
  auto& game = The<GameManager>();
  // Makes the three sides enemies of the player, so that their people can be chosen at all.
  game.villageAttackedByPlayer = game.royalistAttackedByPlayer = game.republicanAttackedByPlayer = true;
  driver.RunFrame();
  EXPECT_FALSE(summon.isAlerted) << "while nobody fights the player";
  Player().combatEnemies = 1;
  for (Inhabitant* enemy : byUrgency) {
    driver.RunFrame();
    EXPECT_EQ(summon.objectToAttack->Name(), enemy->Object().Name());
    // Killing the current target makes the summon pick the next in the list. With nobody left it
    // returns to the player.
    enemy->currentHP = 0;
  }
  driver.RunFrame();
  EXPECT_EQ(summon.objectToAttack->Name(), "Player");
}

TEST_F(SummonTest, BlowsGoByTheKindOfWhoeverIsStruck) {
  Begin("mage");
  SummonedAI& summon = PlaceSummon({0, 4});
  summon.damage = 10;
  GuardAI& guard = Dummy("Guard", {0, 6});
  guard.armor = 25;
  // Fires the clip's event by hand, without playing the animation. The health watched is passed
  // apart from the target, so the second check can aim at Faye and still measure the guard.
  const auto lossFrom = [&](ClipEvent blow, SceneObject& target, int& health) {
    summon.objectToAttack = target;
    const int before = health = 100;
    summon.OnClipEvent(blow);
    return before - health;
  };
  summon.Object().SetRotation(kNoRotation);
  EXPECT_EQ(lossFrom(clip::kDamage, guard.Object(), guard.currentHP), 7);
  EXPECT_EQ(lossFrom(clip::kDamage, Object("Faye"), guard.currentHP), 0) << "he only stands in the way";
  guard.block = true;
  EXPECT_EQ(lossFrom(clip::kDamage, guard.Object(), guard.currentHP), 0);
  // The 7 left by the armor is doubled, and the raised block does not stop it.
  EXPECT_EQ(lossFrom(clip::kHugeDamage, guard.Object(), guard.currentHP), 14);
  EXPECT_FALSE(guard.block);
  EXPECT_FALSE(guard.isAlerted);
  EXPECT_FALSE(The<GameManager>().villageAttackedByPlayer);
  EXPECT_TRUE(guard.Get<Animator>()->GetBool(clip::kIsStunned));

  // With a bandit as its summoner it is now the player's enemy, and its blows can reach him.
  summon.summoner = Object("Bandit5");
  summon.Object().Place(Ground({0, 2}), Yaw(180));
  Player().block = true;
  // The first blocked blow takes 10 and leaves 2. The second finds too little to pay with, yet is
  // still blocked and leaves the 2 alone.
  Player().currentStamina = 12;
  for (int blow = 0; blow < 2; ++blow) {
    EXPECT_EQ(lossFrom(clip::kDamage, Player().Object(), Player().currentHealth), 0);
    EXPECT_EQ(Player().currentStamina, 2);
  }
  EXPECT_EQ(lossFrom(clip::kHugeDamage, Player().Object(), Player().currentHealth), 20);
  EXPECT_FALSE(Player().IsEnabled());
}

TEST_F(SummonTest, TheArrestedTraitorFollowsForGoodAndKeepsHisWoundsThroughASave) {
  Begin("paladin");
  auto& quests = The<QuestManager>();
  quests.AddQuestToJournal(quests.fayeQuest);
  Bring<CivilianAI>("Solovey", {1, 9}, 180);
  quests.soloveyBanditKilled = true;
  quests.AdvanceQuestStage(quests.fayeQuest, traitor_stage::kJudge);
  quests.ArrestSolovey();
  // Longer than the 120 seconds after which an ordinary summon's time is up.
  Do("wait 130");
  Get<SummonedAI>("Solovey").currentHP = 17;
  Do(fmt::format("load {}", Do("save")["slot"].get<int>()));
  Play({"walk 38 -58", "wait 3"});
  SummonedAI& escort = Get<SummonedAI>("Solovey");
  EXPECT_EQ(escort.currentHP, 17);
  EXPECT_TRUE(escort.Object().HasTag(tag::kCivilian));
  EXPECT_LE(Distance(escort.Position(), Player().Position()), 3);
  // The escort does not take the place of the player's own melee summon.
  EXPECT_FALSE(Player().currentSummonedMelee);

  escort.currentHP = 0;
  driver.RunFrame();
  // His death as an escort must also count for the CivilianAI on the same figure.
  EXPECT_FALSE(Get<CivilianAI>("Solovey").IsLiving());
}

}  // namespace
}  // namespace valley
