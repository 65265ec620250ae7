// Whole fights, through the player's controls.
#include "engine/animation/animator.h"
#include "game/combat/arrow.h"
#include "game/combat/fireball.h"
#include "game/core/gui_controller.h"
#include "game/items/hand_weapon_script.h"
#include "game/items/inventory.h"
#include "names/clips.h"
#include "names/layers.h"
#include "support/combat_test.h"

namespace valley {
namespace {

using FightTest = CombatTest;

// The bandit first faces the player, so the stealth bar fills to 20. Turning his startRotation to
// 0 makes him look away, and the bar must drain to 0 before the stab.
TEST_F(FightTest, ARobberCreepsUpAndStabsFromBehind) {
  Begin("robber");
  Equip("Dagger", false);
  Do("press crouch");
  GuardAI& bandit = Bring("Bandit1", {0, 8}, 180);
  const Slider& bar = *The<GameManager>().stealthBar;
  EXPECT_TRUE(Within(2, [&] { return bar.Value() >= 20; }));
  bandit.startRotation.y = 0;
  EXPECT_TRUE(Within(3, [&] { return bar.Value() == 0; }));

  bandit.armor = 0;
  // A power blow doubles the damage and striking unnoticed doubles it again, so with no armor this
  // health falls to exactly 0. A blow that missed either doubling would leave him at least half of
  // it.
  bandit.currentHP = 4 * The<HandWeaponScript>().weaponDamage;
  Play({"walk Bandit1", "aim Bandit1", "press power", "wait 2"});
  EXPECT_FALSE(bandit.IsLiving());
  EXPECT_FALSE(Player().isDetected);
  EXPECT_EQ(Player().experience, bandit.experience);
}

TEST_F(FightTest, APaladinWinsWithBlocksAndPowerAttacks) {
  Begin("paladin");
  Equip("Waraxe", false);
  const GuardAI& bandit = Bring("Bandit1", {0, 6}, 180);
  const auto isFree = [&] { return Player().IsEnabled(); };
  // Succeeds when stamina drops within three seconds, the sign that a blow met the raised block.
  // The block key is a toggle, so it is pressed only while the block is down, and the stamina is
  // read after that.
  const auto blockABlow = [&] {
    Within(3, isFree);
    if (!Player().block) Do("press block");
    const int stamina = Player().currentStamina;
    return Within(3, [&] { return Player().currentStamina < stamina; });
  };
  bool blocked = false, stunned = false;
  for (int tries = 0; tries < 5 && !blocked; ++tries) blocked = blockABlow();
  for (int blows = 0; blows < 20 && bandit.IsLiving(); ++blows) {
    Within(3, isFree);
    // Power blows need stamina, so the paladin falls back on plain ones below 25. Twenty rounds
    // bound the loop if the bandit will not die.
    Do(Player().currentStamina >= 25 ? "press power" : "press attack");
    Do("wait 1");
    // Sampled after each blow and accumulated, because the stun has passed or no longer matters by
    // the time the fight ends.
    stunned |= bandit.Get<Animator>()->GetBool(clip::kIsStunned);
  }
  EXPECT_TRUE(blocked);
  EXPECT_TRUE(stunned);
  EXPECT_FALSE(bandit.IsLiving());
  EXPECT_GT(Player().currentHealth, 40);
  EXPECT_TRUE(Within(3, [&] { return Player().combatEnemies == 0; }));
}

TEST_F(FightTest, ArrowsStickFallWithTheBodyAndCanBePickedUp) {
  Begin("robber");
  Equip("Bow");
  Do("give Arrow 2");
  const Inventory& bag = The<Inventory>();
  // Takes the last arrow in the scene as the one just shot. The two seconds let it land, which is
  // when canDamage turns true.
  const auto shoot = [&]() -> SceneObject& {
    Do("press attack");
    Do("wait 2");
    SceneObject& arrow = GetScene().FindAll<Arrow>().back()->Object();
    EXPECT_TRUE(arrow.Get<Arrow>()->canDamage);
    return arrow;
  };
  Do("press crouch");
  GuardAI& bandit = Bring("Bandit1", {0, 20}, 0);
  // With one point of health left, a single arrow decides the fight.
  bandit.currentHP = 1;
  Do("aim Bandit1");
  const SceneObject& inBody = shoot();
  Do("wait 2");
  EXPECT_FALSE(bandit.IsLiving());
  EXPECT_EQ(inBody.Parent().Get(), &bandit.Object());
  // Standing, he was struck well above this height. The arrow must have come down with the body it
  // is parented to, not stayed hanging in the air.
  EXPECT_LT(inBody.Position().y - bandit.Position().y, 0.6f);

  Look(90, 40);
  // The new name lets the script aim at this arrow and not at the one in the body. Both given
  // arrows are now shot, so the bag holds none until this one is picked up.
  shoot().SetName("Spent");
  EXPECT_FALSE(bag.hasArrows);
  Play({"aim Spent", "press action", "wait 0.1"});
  EXPECT_EQ(bag.Count("Arrow"), 1);
  EXPECT_FALSE(GetScene().Find("Spent"));
}

// The second body hides the middle of the first, but not all of it.
TEST_F(FightTest, ABodyHalfUnderAnotherIsStillLooted) {
  Begin("mage");
  Bring("Bandit1", {0, 4}, 0);
  Bring("Bandit2", {0.3f, 3.7f}, 0);
  Play({"kill Bandit1", "kill Bandit2", "wait 3"});
  // The aim is at the first body although the second lies across it, so the Beer arrives only if
  // the part still in view can be targeted.
  Play({"walk Bandit1", "aim Bandit1", "press action", "click \"Take all\""});
  EXPECT_EQ(The<Inventory>().Count("Beer"), 1);
}

TEST_F(FightTest, AMageBurnsAndHealsWhileHisManaLasts) {
  Begin("mage");
  Equip("Fireball", false);
  GuardAI& bandit = Bring("Bandit1", {0, 14}, 180);
  bandit.armor = 0;
  // A bonus in percent: the loss of 36 checked below is what 30 comes to when raised by 20
  // percent, with no armor to lessen it.
  Player().fireballDamageModify = 20;
  Do("aim Bandit1");
  Do("press attack");
  ASSERT_TRUE(Within(1, [&] { return static_cast<bool>(GetScene().FindFirst<Fireball>()); }));
  EXPECT_EQ(Player().currentMana, 85);
  // A pause is no way to dodge it.
  Play({"press pause", "wait 2", "click Resume", "wait 1"});
  EXPECT_EQ(bandit.currentHP, bandit.guardHP - 36);
  EXPECT_EQ(bandit.objectToAttack.Get(), &Player().Object());
  // He is removed before the healing part, so that no fight disturbs the health being measured.
  Do("kill Bandit1");

  Equip("Health recover");
  Play({"set currentHealth 70", "set currentMana 30", "press attack", "wait 1"});
  EXPECT_EQ(Player().currentHealth, 100);
  EXPECT_FALSE(The<GUIController>().enoughMana->IsActive());
  // Mana is not refilled after the first cast, so this one is refused and the enoughMana notice
  // shows. Health may still creep up by itself, hence a bound of 25 and not an exact 20.
  Play({"set currentHealth 20", "press attack", "wait 1"});
  EXPECT_LT(Player().currentHealth, 25);
  EXPECT_TRUE(The<GUIController>().enoughMana->IsActive());
}

TEST_F(FightTest, SummonsFollowFightForThePlayerAndExpire) {
  Begin("mage");
  Summon("Summon melee", 0);
  // A handle and not a reference, because the second melee summon replaces this one and the handle
  // must then read as empty.
  const ObjectHandle first = Player().currentSummonedMelee;
  ASSERT_TRUE(first);
  Summon("Summon melee", 90);
  Summon("Summon archer", 270);
  EXPECT_FALSE(first);
  const SummonedAI &melee = *Player().currentSummonedMelee->Get<SummonedAI>(),
                   &archer = *Player().currentSummonedArcher->Get<SummonedAI>();
  Do("walk 31 -59");
  Do("wait 2");
  EXPECT_LE(Distance(melee.Position(), Player().Position()), 3);
  EXPECT_LE(Distance(archer.Position(), Player().Position()), 5);

  const GuardAI& bandit = Bring("Bandit1", {7, 9}, 270);
  // The player presses nothing here. The summons win alone, yet the experience goes to him.
  EXPECT_TRUE(Within(30, [&] { return !bandit.IsLiving(); }));
  EXPECT_EQ(Player().experience, bandit.experience);
  // With no enemy left, a summon's objectToAttack is the player himself, the one it follows.
  EXPECT_TRUE(
      Within(3, [&] { return archer.objectToAttack == Player().Object() && Player().combatEnemies == 0; }))
      << "on the player: " << (archer.objectToAttack == Player().Object())
      << ", enemies: " << Player().combatEnemies;
  Do("wait 120");
  // The archer's time has run out by now, but its body is still in the scene, so the reference
  // taken earlier can be read.
  EXPECT_EQ(archer.Object().GetLayer(), layer::kCorpse);
}

TEST_F(FightTest, AMagesSummonIsCountedOnceAndDiesWithHim) {
  Begin("paladin");
  // Enough health to outlast the mage and his summon together without dying.
  Player().currentHealth = Player().hpPlayer = 1000;
  const GuardAI& mage = Bring("Bandit5", {0, 7}, 180);
  ASSERT_TRUE(Within(5, [&] { return static_cast<bool>(mage.mageSummoned); }));
  const SummonedAI& summon = *mage.mageSummoned->Get<SummonedAI>();
  Do("wait 8");
  EXPECT_LT(Player().currentHealth, 1000 - 3 * mage.damage);
  // The mage and his summon count as one enemy each. With the five added below there are 7, and
  // both leaving once brings it to 5.
  EXPECT_EQ(Player().combatEnemies, 2);
  Player().combatEnemies += 5;  // or the floor at 0 would hide a second leaving
  Do("kill Bandit5");
  Do("wait 2");
  EXPECT_EQ(summon.currentHP, 0);
  EXPECT_EQ(Player().combatEnemies, 5);
}

// Nothing clears away a body that was saved lying.
TEST_F(FightTest, SummonsComeBackFromASaveAliveOrAsBodiesThatStay) {
  Begin("mage");
  Summon("Summon melee", 0);
  Summon("Summon archer", 90);
  Player().currentSummonedMelee->Get<SummonedAI>()->currentHP = 0;
  Player().currentSummonedArcher->Get<SummonedAI>()->currentHP = 7;
  // Gives the melee summon time to die and fall, so that it is saved as a body while the archer is
  // saved alive with 7 points.
  Do("wait 1");
  Do(fmt::format("load {}", Do("save")["slot"].get<int>()));
  EXPECT_EQ(Player().currentSummonedArcher->Get<SummonedAI>()->currentHP, 7);
  // Looked up again after the load, since the objects from before it are not to be relied on.
  const ObjectHandle body = Player().currentSummonedMelee;
  EXPECT_EQ(body->GetLayer(), layer::kCorpse);
  // A box under one unit high is that of a lying figure, not a standing one.
  EXPECT_LT(body->Get<BoxCollider>()->Size().y, 1);
  Do("place -8 22 105");
  // Far longer than the 120 seconds that end a living summon's time.
  Do("wait 700");
  ASSERT_TRUE(body);
  EXPECT_EQ(body->Get<Animator>()->State(), clip::kDeath);
}

TEST_F(FightTest, AFireBurnsOnceASecond) {
  Begin("paladin");
  Player().combatEnemies = 1;                    // so that no health comes back
  PlacePlayer(driver, {50.32f, 22, 36.95f}, 0);  // the village's
  // The extra half second keeps the check away from the moment of a burn.
  Do("wait 3.5");
  EXPECT_EQ(Player().currentHealth, 80);
}

TEST_F(FightTest, ThePadsCarryThePlayerAndHisLivingSummonsInAndOut) {
  Begin("mage");
  Do("place -5 22 105 270");
  Summon("Summon melee", 0);
  Summon("Summon archer", 90);
  const ObjectHandle melee = Player().currentSummonedMelee, archer = Player().currentSummonedArcher;
  // The crypt lies beyond x 280, so this coordinate alone tells the two places apart.
  const auto isInside = [](const SceneObject& object) { return object.Position().x > 280; };
  const auto walkInto = [&](const std::string& pad) {
    // Remembering the side he started on lets the same steps check both the way in and the way
    // out.
    const bool wasInside = isInside(Player().Object());
    Do("aim " + pad);
    Do("stick move 0 1");
    EXPECT_TRUE(Within(5, [&] { return isInside(Player().Object()) != wasInside; }));
    Do("wait 2");  // holding on does not lead back
    Do("stick move 0 0");
  };
  walkInto("TPPointCrypt");
  EXPECT_TRUE(isInside(Player().Object()));
  EXPECT_TRUE(isInside(*melee));
  EXPECT_TRUE(isInside(*archer));
  // A dead summon is no longer carried along, so the archer must stay in the crypt when the others
  // leave.
  archer->Get<SummonedAI>()->currentHP = 0;
  Do("walk 287.5 0");
  walkInto("TPPointDungeon");
  EXPECT_FALSE(isInside(Player().Object()));
  EXPECT_FALSE(isInside(*melee));
  EXPECT_TRUE(isInside(*archer));
  EXPECT_NEAR(Player().Object().Euler().y, 90, 0.1);
}

}  // namespace
}  // namespace valley
