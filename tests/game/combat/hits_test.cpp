// What one hit does, and who learns of it.
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/slider.h"
#include "game/characters/decline_animation_script.h"
#include "game/combat/armor.h"
#include "game/combat/arrow.h"
#include "game/combat/missile_hit.h"
#include "game/quests/quest_manager.h"
#include "game/skills/skill_manager.h"
#include "names/clips.h"
#include "names/layers.h"
#include "support/combat_test.h"

namespace valley {
namespace {

// For example, 7 against 35.5 percent leaves 4.515, cut to 4. Armor of 120 gives 0 and not a
// negative loss, while armor of -50 adds half, turning 10 into 15.
TEST(Armor, TruncatesWhatIsLeftAndNeverHeals) {
  const struct {
    int damage;
    double armor;
    int left;
  } cases[] = {{7, 35.5, 4}, {15, 50, 7}, {10, 100, 0}, {10, 120, 0}, {10, -50, 15}};
  for (const auto [damage, armor, left] : cases) EXPECT_EQ(AfterArmor(damage, armor), left) << armor;
}

// Applies hits and blows directly to figures set in place, so that each effect can be checked
// without a whole fight around it.
class HitTest : public CombatTest {
 protected:
  // Nothing flies here: the missile is built on the spot with the victim's own object and told to
  // strike the victim's box. The victim therefore needs a BoxCollider.
  void Hit(Means means, SceneObject& shooter, const Component& victim, int damage) {
    Missile{means, victim.Object(), shooter, damage}.Hit(*victim.Get<BoxCollider>());
  }
  void HitByPlayer(Means means, const Component& victim, int damage) {
    Hit(means, Player().Object(), victim, damage);
  }
  // The enum's value is the index into statSliders, so the two must keep the same order.
  float Uses(Stat stat) { return The<SkillManager>().statSliders[static_cast<size_t>(stat)]->Value(); }
};

TEST_F(HitTest, BlowsMultiplyWhatTheArmorLeaves) {
  Begin("robber");
  Equip("Dagger", false);
  GuardAI& guard = Bring("Guard", {0, 2}, 0);
  Do("aim Guard");
  guard.armor = 55;  // of the dagger's 10, 4.5 are left
  // Armor is applied and truncated first and the doublings follow: 4.5 becomes 4, then 8 for a
  // power blow or an unnoticed one, and 16 for both. Multiplying first would give 18. A block
  // stops a plain blow entirely but takes nothing off a power blow.
  const struct {
    bool power, sneaking, blocked;
    int loss;
  } cases[] = {{false, false, true, 0},
               {false, false, false, 4},
               {false, true, false, 8},
               {true, false, true, 8},
               {true, true, false, 16}};
  for (const auto [power, sneaking, blocked, loss] : cases) {
    SCOPED_TRACE(fmt::format("power {}, sneaking {}, blocked {}", power, sneaking, blocked));
    // Each row strikes a guard who has not been struck yet.
    guard.currentHP = 100;
    // The last row's blow left him with a target and perhaps stunned, and may have set the village
    // flag. All of it is cleared, or the checks below would pass on what an earlier row did.
    guard.objectToAttack = nullptr;
    guard.Get<DeclineAnimationScript>()->DeclineStunAfterAnimationEnd();
    The<GameManager>().villageAttackedByPlayer = false;
    guard.block = blocked;
    Player().isCrouched = sneaking;
    Player().isDetected = false;
    const float uses = Uses(Stat::OneHand);
    power ? Player().HugeDamage() : Player().Damage();
    EXPECT_EQ(100 - guard.currentHP, loss);
    // A blow counts as one use of the skill even when the block takes all of it.
    EXPECT_EQ(Uses(Stat::OneHand), uses + 1);
    // The village holds the player guilty only when the blow did harm, so the blocked first row
    // leaves this false.
    EXPECT_EQ(The<GameManager>().villageAttackedByPlayer, loss > 0);
    EXPECT_EQ(guard.objectToAttack.Get(), &Player().Object()) << "even a blocked blow raises the alarm";
    EXPECT_EQ(guard.Get<Animator>()->GetBool(clip::kIsStunned), power);
    // A power blow also breaks the guard's block, while a plain one leaves it raised.
    EXPECT_EQ(guard.block, blocked && !power);
  }
}

TEST_F(HitTest, OnlyThoseWhoSeeAKillingLearnOfItAndTheDeadNever) {
  Begin("mage");
  auto& victim = Bring<CivilianAI>("Faye", {0, 6}, 0);
  auto& body = Bring<CivilianAI>("Priest", {-3, 6}, 90);
  GuardAI& guard = Bring("Guard", {4, 6}, 90);
  // Already dead before the killing, and so must not learn of it.
  body.currentHP = 0;
  for (const Means means : {Means::Blow, Means::Arrow, Means::Fireball}) {
    victim.currentHP = 0;
    // The guard stands east of the victim, so yaw 270 looks straight at her. He notices at 9.9
    // units and 74 degrees off that line, but not at 76 degrees off, nor at 10.1 units while
    // facing her. Each of the three means must give the same answers.
    const struct {
      float east, yaw;
      bool raised;
    } cases[] = {{4, 90, false}, {4, 194, false}, {10.1f, 270, false}, {9.9f, 196, true}};
    for (const auto [east, yaw, raised] : cases) {
      guard.isAlerted = false;
      guard.Object().Place(victim.Position() + kRight * east, Yaw(yaw));
      RaiseWitnesses(*victim.Get<BoxCollider>(), means);
      EXPECT_EQ(guard.isAlerted, raised) << east << " " << yaw;
    }
  }
  // The dead stay unaware, the victim of the killing included.
  EXPECT_FALSE(body.hasBeenAttacked);
  EXPECT_FALSE(victim.hasBeenAttacked);
  EXPECT_EQ(Player().combatEnemies, 0);
}

TEST_F(HitTest, AFireballOnAVillagerIsHeardByAGuardWhoseGlanceMeetsNothing) {
  Begin("mage");
  auto& victim = Bring<CivilianAI>("Faye", {0, 6}, 0);
  GuardAI& guard = Bring("Guard", {4, 6}, 90);
  // She is about 9.4 units from him, within the reach of a witness, but behind his back since he
  // faces east.
  victim.Object().SetPosition(guard.Position() + Vec3(-5, 8, 0));  // only sky behind her
  // With her box off, a glance toward her passes through and ends in the sky.
  victim.Get<BoxCollider>()->SetEnabled(false);
  // The arrow comes first. Alarm is not cleared in between, so the fireball's check means
  // something only because the arrow left him calm.
  RaiseWitnesses(*victim.Get<BoxCollider>(), Means::Arrow);
  EXPECT_FALSE(guard.isAlerted);
  RaiseWitnesses(*victim.Get<BoxCollider>(), Means::Fireball);
  EXPECT_TRUE(guard.isAlerted);
}

TEST_F(HitTest, WhoeverFacesALockPickerCatchesHim) {
  Begin("robber");
  // He looks down the line to the player, while the Guard is nearer but faces away to the east.
  const GuardAI& facing = Bring("Royalist1", {0, 9}, 180);
  const GuardAI& turnedAway = Bring("Guard", {4, 3}, 90);
  Look(270, 60);
  // Called directly, so no lock has to be picked. Only the side of the one who saw him turns
  // hostile.
  Player().CheckIfSee();
  EXPECT_TRUE(facing.isAlerted);
  EXPECT_TRUE(The<GameManager>().royalistAttackedByPlayer);
  EXPECT_FALSE(turnedAway.isAlerted);
  EXPECT_FALSE(The<GameManager>().villageAttackedByPlayer);
}

// The flames of a fire hide a lock picker from one who looks his way; the senses of a bystander do not.
TEST_F(HitTest, ALockPickerIsSeenPastABystanderButNotThroughAFire) {
  Begin("robber");
  const GuardAI& watcher = Bring("Royalist1", {0, 9}, 180);
  Bring("Guard", {0, -8}, 180);  // facing away, with the lock picker well within his senses
  Look(270, 60);
  SceneObject& fire = Object("Fire");
  const Vec3 hearth = fire.Position();
  // Puts the flames between the watcher at 9 and the player. This half runs first, because a
  // watcher once alerted would stay so and spoil the check.
  fire.SetPosition(Ground({0, 4}));
  Player().CheckIfSee();
  EXPECT_FALSE(watcher.isAlerted);
  fire.SetPosition(hearth);
  Player().CheckIfSee();
  EXPECT_TRUE(watcher.isAlerted);
}

TEST_F(HitTest, AnArrowStaysWhereItStruckThroughASave) {
  Begin("robber");
  Do("press crouch");
  const GuardAI& victim = Bring("Bandit1", {0, 15}, 0);
  // Shot from three units behind him at chest height, with damage enough to kill, so the arrow is
  // stuck in a body that then falls.
  const Arrow& shot = *Arrow::Shoot(Player().Object(), victim.Position() + Vec3(0, 1.3f, -3),
                                    kForward * Arrow::kSpeed, 1000, layer::kArrowPlayer);
  Do("wait 3");
  // Read only after the fall, when the arrow has come to rest with the body.
  const Vec3 place = shot.Position();
  Do(fmt::format("load {}", Do("save")["slot"].get<int>()));
  Do("wait 3");
  // Searched for beneath the loaded bandit, so finding it also proves that it is attached to him
  // again. The second wait before this would show any drift.
  const Handle<Arrow> loaded = Object("Bandit1").FindDownward<Arrow>();
  ASSERT_TRUE(loaded);
  EXPECT_LT(Distance(loaded->Position(), place), 0.1f);
}

// The stance he stood in is not saved, so he comes back with the shield lowered, and the arrow in it.
TEST_F(HitTest, AnArrowInARaisedShieldComesBackInTheShield) {
  Begin("robber");
  GuardAI& guard = Bring("Guard", {0, 6}, 180);
  Animator& figure = *guard.Get<Animator>();
  figure.PlayFrom(clip::kBlock, 0.3f);
  figure.speed = 0;  // he holds the shield up
  // One frame puts the frozen pose into effect, so that the shield's bounds below are those of the
  // raised shield.
  driver.RunFrame();
  SceneObject& shield = *guard.Object().FindChild("Shield");
  const Vec3 middle = shield.Get<BoxCollider>()->WorldBounds().Center(), outward = -shield.Up();
  // From one of his own, who gives him nobody to turn on.
  const Arrow& arrow = *Arrow::Shoot(Get<GuardAI>("ArcherGuard").Object(), middle + outward,
                                     -outward * Arrow::kSpeed, 20, layer::kArrowGuard);
  ASSERT_TRUE(Within(1, [&] { return arrow.Object().Parent() == shield; }));
  // Kept relative to the shield, because the guard comes back in another stance and world
  // positions would differ.
  const Transform onShield = arrow.Object().Local();
  // The record stores items as parallel columns, so one row index picks the same item in each.
  // Without a row whose parent is the Shield the result is empty, which the size check below
  // catches.
  const auto arrowRow = [&] {
    const Json items = Records()["itemData"];
    for (size_t row = 0; row < items["itemName"].size(); ++row) {
      if (items["parentObject"][row] == "Shield")
        return Json{items["itemPosition"][row], items["itemRotation"][row]};
    }
    return Json();
  };
  const Json saved = arrowRow();

  Do(fmt::format("load {}", Do("save")["slot"].get<int>()));
  const Handle<Arrow> loaded = Object("Guard").FindChild("Shield")->FindDownward<Arrow>();
  ASSERT_TRUE(loaded);
  EXPECT_LT(Distance(loaded->Object().LocalPosition(), onShield.position), 0.001f);
  // A rotation and its negated quaternion are the same turn, so the sign of the product is
  // dropped.
  EXPECT_GT(std::abs(glm::dot(loaded->Object().LocalRotation(), onShield.rotation)), 0.99999f);
  const Json restored = arrowRow();
  ASSERT_EQ(saved.size(), 2u);
  for (int member = 0; member < 2; ++member) {
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(restored[member][axis].get<float>(), saved[member][axis].get<float>(), 1e-3f)
          << (member ? "rotation " : "position ") << axis;
    }
  }
}

TEST_F(HitTest, TheRoyalistsOfTheQuestsMayBeAttackedUnpunished) {
  Begin("paladin");
  bool& hostile = The<GameManager>().royalistAttackedByPlayer;
  GuardAI& comrade = Bring("Royalist1", {3, 6}, 0);
  // Clears both signs of alarm, strikes for a single point, and checks that the comrade's alarm
  // and the side's hostility agree. The exchange returns the verdict and leaves the flag down for
  // the next call.
  const auto isPunished = [&](const char* name, Vec2 place) {
    const GuardAI& victim = Bring(name, place, 0);
    hostile = comrade.isAlerted = false;
    HitByPlayer(Means::Arrow, victim, 1);
    EXPECT_EQ(comrade.isAlerted, hostile) << name;
    return std::exchange(hostile, false);
  };
  EXPECT_FALSE(isPunished("PatrolRoyalist1", {0, 6}));
  auto& quests = The<QuestManager>();
  quests.AddQuestToJournal(quests.headOfRoyalistsQuest);
  // The stage is set directly, without playing the quest. The same man may be attacked freely at
  // kReported but no longer at kFoundOut.
  quests.headOfRoyalistsQuest.entry->questStage = spy_stage::kReported;
  EXPECT_FALSE(isPunished("StrangeRoyalist", {3, 9}));
  quests.headOfRoyalistsQuest.entry->questStage = spy_stage::kFoundOut;
  EXPECT_TRUE(isPunished("StrangeRoyalist", {3, 9}));
}

TEST_F(HitTest, AnotherSidesMissileTurnsTheVictimsOnTheShooterAndLeavesThePlayerOutOfIt) {
  Begin("paladin");
  auto& villager = Bring<CivilianAI>("Faye", {3, 6}, 0);
  GuardAI& guard = Bring("Guard", {0, 6}, 0);
  GuardAI& mage = Get<GuardAI>("Bandit5");
  guard.armor = 50;
  Hit(Means::Fireball, mage.Object(), guard, 15);
  // Half of 15 is 7.5, truncated to 7.
  EXPECT_EQ(guard.currentHP, guard.guardHP - 7);
  EXPECT_EQ(guard.objectToAttack.Get(), &mage.Object());
  // The villager was not struck, but standing near he takes the mage for an attacker as well.
  EXPECT_EQ(villager.attacker.Get(), &mage.Object());
  EXPECT_FALSE(Player().isDetected);
  EXPECT_FALSE(The<GameManager>().villageAttackedByPlayer);

  // One who was after the player already keeps him, but is not told where he is.
  guard.objectToAttack = Player().Object();
  guard.detection = 40;
  Hit(Means::Arrow, mage.Object(), guard, 1);
  EXPECT_EQ(guard.objectToAttack.Get(), &Player().Object());
  EXPECT_EQ(guard.detection, 40);
  EXPECT_FALSE(Player().isDetected);

  // The mage is given the villager as his target, so the kill must also clear that target. The
  // player gets no experience for a death he did not cause.
  mage.objectToAttack = villager.Object();
  Hit(Means::Arrow, mage.Object(), villager, 1000);
  EXPECT_FALSE(mage.objectToAttack);
  EXPECT_EQ(Player().experience, 0);
  EXPECT_EQ(Player().combatEnemies, 0);
}

TEST_F(HitTest, ARaisedShieldStopsArrowsFromTheFrontOnly) {
  Begin("paladin");
  Equip("Cheap shield");
  // Without armor an unblocked arrow costs its full 9, so the loss is either 9 or 0.
  Player().armor = 0;
  SceneObject& archer = Bring("ArcherGuard", {0, 6}, 180).Object();
  // The arrow always comes from straight ahead at yaw 0, and turning the player changes the angle
  // at which it meets the shield. It is stopped at 58 degrees and gets through at 62.
  const struct {
    float yaw;
    bool blocks;
    int loss;
  } cases[] = {{0, false, 9}, {58, true, 0}, {62, true, 9}};
  for (const auto [yaw, blocks, loss] : cases) {
    // The key toggles the block, so it is pressed only when the row wants the other state.
    if (blocks != Player().block) Do("press block");
    Player().Object().SetRotation(Yaw(yaw));
    Player().hpPlayer = Player().currentHealth;  // so that none comes back meanwhile
    const Handle<Arrow> arrow =
        Arrow::Shoot(archer, archer.Position() + kUp, -kForward * 240.f, 9, layer::kArrowGuard);
    // The arrow is gone once it reaches the player, whether blocked or not.
    EXPECT_TRUE(Within(1, [&] { return !arrow; }));
    EXPECT_EQ(Player().hpPlayer - Player().currentHealth, loss) << yaw;
  }
}

TEST_F(HitTest, AnArrowInAWarriorsShieldProvokesWithoutHurting) {
  Begin("robber");
  GuardAI& guard = Bring("Guard", {0, 6}, 180);
  const ObjectHandle shield = guard.Object().FindChild("Shield");
  // The shield moves with the figure, so its middle and facing are read anew for each shot. The
  // arrow starts one unit out and flies straight at the face.
  const auto shoot = [&](SceneObject& shooter, Layer layer) -> const Arrow& {
    const Vec3 middle = shield->Get<BoxCollider>()->WorldBounds().Center(), outward = -shield->Up();
    return *Arrow::Shoot(shooter, middle + outward, -outward * Arrow::kSpeed, 20, layer);
  };

  // Another side's arrow turns him on the archer, and tells nobody where the player is.
  SceneObject& archer = Get<GuardAI>("Bandit3").Object();
  const Arrow& theirs = shoot(archer, layer::kArrowGuard);
  ASSERT_TRUE(Within(1, [&] { return theirs.canDamage; }));
  EXPECT_EQ(guard.objectToAttack.Get(), &archer);
  EXPECT_FALSE(Player().isDetected);
  EXPECT_FALSE(The<GameManager>().villageAttackedByPlayer);

  const Arrow& arrow = shoot(Player().Object(), layer::kArrowPlayer);
  ASSERT_TRUE(Within(1, [&] { return arrow.canDamage; }));
  EXPECT_EQ(arrow.Object().Parent(), shield);
  // Both arrows have struck the shield by now, and neither has cost him any health.
  EXPECT_EQ(guard.currentHP, guard.guardHP);
  EXPECT_TRUE(guard.isAlerted);
  EXPECT_TRUE(Player().isDetected);
  EXPECT_TRUE(The<GameManager>().villageAttackedByPlayer);
}

// Spent and lying still it does nothing from frame to frame, and yet hears what it falls on.
TEST_F(HitTest, ASpentArrowLyingStillStillAnswersATouch) {
  Begin("robber");
  SceneObject& archer = Bring("ArcherGuard", {0, 6}, 180).Object();
  const Vec3 player = Player().Position();
  // Shot straight down three units to the side, so it lands in the ground without touching the
  // player.
  const Handle<Arrow> arrow =
      Arrow::Shoot(archer, player + Vec3(3, 1, 0), -kUp * Arrow::kSpeed, 9, layer::kArrowGuard);
  ASSERT_TRUE(Within(1, [&] { return arrow && arrow->canDamage; }));
  // Time enough for the arrow to come fully to rest before it is disturbed.
  Do("wait 2");
  ASSERT_TRUE(arrow);
  // Pulled out of the ground and let fall onto the player.
  arrow->Object().SetParent(nullptr);
  arrow->Object().SetPosition(player + Vec3(0, 2.5f, 0));
  // A kinematic body ignores gravity. Switching that off lets the arrow drop and report what it
  // touches.
  arrow->Get<RigidBody>()->SetKinematic(false);
  EXPECT_TRUE(Within(2, [&] { return !arrow; }));
}

}  // namespace
}  // namespace valley
