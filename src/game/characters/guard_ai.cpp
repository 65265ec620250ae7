/*
 * Drives a warrior from his creation through fights and the way home to his death. When a game is
 * loaded, OnCreate restores the body and OnReady the mind, after which he marches on or lies dead.
 * OnFrame keeps a fixed order: it drops a lost target, watches, fights, and then either follows
 * the target or stands at home. Blows and shots are carried out from OnClipEvent, when the
 * animation reaches their moment.
 */
#include "game/characters/guard_ai.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/guard_data.h"
#include "game/characters/inhabitant_rows.h"
#include "game/characters/sides.h"
#include "game/combat/fighting.h"
#include "game/combat/summoned_ai.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_load.h"
#include "names/clips.h"
#include "names/objects.h"

namespace valley {
namespace {

using namespace clip;

constexpr double kHeavyArmor = 50;
constexpr float kAtHome = 0.5f;
// Where another has taken its post, a warrior makes do with a place beside it.
constexpr float kBesidePost = 1.5f;
constexpr float kMeleeReach = 3;

// The result is null for a warrior without such a part, so ShowWeapon and ShowArrow test it before
// use.
Handle<MeshRenderer> FindModel(const SceneObject& root, std::string_view name) {
  const ObjectHandle part = root.FindDescendant(name);
  return part ? part->Get<MeshRenderer>() : nullptr;
}

}  // namespace

void GuardAI::OnCreate() {
  FindOwnParts();
  weapon_ = FindModel(Object(), object_name::kWeapon);
  arrow_ = FindModel(Object(), object_name::kArrow);
  ID = SaveId(Object());
  currentHP = guardHP;
  // The post and the health are set before RestoreBody is called; set after it, they would
  // overwrite whatever it restores.
  startPosition = Position();
  startRotation = Object().LocalEuler();
  if (const SaveLoad& saves = SaveLoad::Of(*this); saves.isLoading) {
    // A mage's servant is back, under its save ID, before anyone looks for the one he fought.
    if (const std::optional<size_t> row = RestoreBody(*saves.globalGuardData))
      LoadSummon(*saves.globalGuardData, *row);
  }
}

void GuardAI::OnReady() {
  RecallStory();
  selfAgent->speed = selfPatrol ? GameManager::stableWalkingSpeed : RunningSpeed();
  if (const SaveLoad& saves = SaveLoad::Of(*this); saves.isLoading) {
    const std::optional<size_t> row = RestoreMind(*saves.globalGuardData);
    // A warrior for whom the save gives no row is taken out of the scene.
    if (!row) return Object().Destroy();
    // A dead warrior returns from here, before LoadGuardData and ResumeMarch, so that no body is
    // sent marching.
    if (!IsLiving()) {
      LayOut();
      LieDead();
      return RecallFight(*saves.globalGuardData, *row);
    }
    LoadGuardData(*saves.globalGuardData, *row);
  }
  ResumeMarch();
}

float GuardAI::RunningSpeed() const {
  // The bound itself counts as heavy: armor of 49 runs at the light speed, armor of 50 at the hard
  // one.
  return armor < kHeavyArmor ? GameManager::stableLightRunningSpeed : GameManager::stableHardRunningSpeed;
}

void GuardAI::MarchTo(Vec3 post) {
  if (!IsLiving()) return;
  EndPatrol();
  RunToPost(post);
  // Set last, so the march is made at the light speed whatever armor he wears.
  selfAgent->speed = GameManager::stableLightRunningSpeed;
}

void GuardAI::OnFrame() {
  // A target that bears the warrior's own tag is let go before anything else in the frame can act
  // on it.
  if (objectToAttack && objectToAttack->HasTag(Object().GetTag())) objectToAttack = nullptr;
  // This stands before the test for death, so a dead mage still has his summon tended.
  if (isMage) TendSummon();
  if (!IsLiving()) return Die();
  ShowArms();
  ForgetLostTarget();
  ClampDetection();
  Watch(Object().GetTag());

  if (IsFighting()) {
    Movement();
    if (!IsRanged()) DamageControl();
    if (isMage && !isArcher) MageAttackControl();
    if (IsRanged()) MovementForArcher();
  }
  if (objectToAttack) {
    AttackInReach();
    selfAgent->SetDestination(objectToAttack->Position());
  } else if (HasComeHome()) {
    StandAtHome();
  }
}

void GuardAI::OnClipEvent(ClipEvent event) {
  if (event == kDamage) Damage();
  if (event == kHugeDamage) HugeDamage();
  if (event == kBowSimpleDamage) BowSimpleDamage();
  if (event == kSpawnSpell) SpawnSpell();
  if (event == kSetIsAttacking) SetIsAttacking();
  if (event == kPauseBlock) PauseBlock();
  if (event == kCancelBlock) animator->SetBool(kIsBlocking, false);
}

void GuardAI::ShowArms() {
  if (!objectToAttack) ShowArrow(false);
  // On patrol the weapon is put away, and in an alarm it is drawn. In neither state it stays as it
  // is until StandAtHome hides it.
  if (isAlerted || IsPatrolling()) ShowWeapon(!IsPatrolling());
}

// A mage's staff is always in hand.
void GuardAI::ShowWeapon(bool shown) {
  if (weapon_ && !isMage) weapon_->SetEnabled(shown);
}

void GuardAI::ShowArrow(bool shown) {
  if (arrow_) arrow_->SetEnabled(shown);
}

void GuardAI::TendSummon() {
  // During a load a mage may have no target yet although his fight goes on, so the summon is not
  // dismissed then.
  if (!objectToAttack && !SaveLoad::Of(*this).isLoading) DismissSummon();
  // It is saved with its mage, and has to be for as long as it is counted.
  if (mageSummoned && !IsAlive(*mageSummoned) && !mageSummoned->Get<SummonedAI>()->plusToCount)
    mageSummoned = nullptr;
}

void GuardAI::DismissSummon() {
  // The summon is not destroyed here but left without health. TendSummon lets go of it later, once
  // it is dead and no longer counted.
  if (mageSummoned) mageSummoned->Get<SummonedAI>()->currentHP = 0;
}

// With a target that is dead or gone it runs home. A patrol is taken up again only at the stand-down.
void GuardAI::ForgetLostTarget() {
  const bool died = objectToAttack && !IsAlive(*objectToAttack);
  // The target can be gone altogether, leaving an empty handle while the alarm still stands. The
  // test for being bound for home keeps this from starting again in each frame of the way back.
  const bool vanished = !objectToAttack && isAlerted && !IsBoundForHome();
  if (died) {
    objectToAttack = nullptr;
    isAlerted = false;
  }
  // For a warrior on patrol the target is still cleared above, but he is not sent home.
  if (!(died || vanished) || IsPatrolling()) return;
  BreakOff();
  selfAgent->SetDestination(startPosition);
}

// Drops the blow or the block in hand, and gets going.
void GuardAI::BreakOff() {
  isAttacking = block = false;
  for (const ClipBool name : {kIsAttacking, kIsHugeAttacking, kIsBlocking}) animator->SetBool(name, false);
  // Speed and halt are reset with the flags, or what an interrupted move had set would hold him on
  // the way home.
  animator->speed = 1;
  selfAgent->stopped = false;
  Run();
}

bool GuardAI::HasComeHome() const {
  if (!IsBoundForHome()) return false;
  const float distance = Distance(Position(), startPosition);
  // Up to 0.5 from the post he is home, and beyond 1.5 he is not. In between it depends on the
  // others: at 1.2 he is home if a living warrior stands at 0.3, but walks on if nobody is nearer
  // than he is.
  if (distance <= kAtHome || distance > kBesidePost) return distance <= kAtHome;
  bool taken = false;
  GetScene().ForEach<GuardAI>([&](const GuardAI& other) {
    // The comparison is strict, so the warrior, who is met in this loop as well, does not count as
    // the one who took his own post.
    taken = taken || (other.IsLiving() && Distance(other.Position(), startPosition) < distance);
  });
  return taken;
}

void GuardAI::StandAtHome() {
  isAttacking = false;
  ShowWeapon(false);
  StandIdle();
}

void GuardAI::AttackInReach() {
  // A ranged warrior needs a view of the enemy as well as the range; for the others nearness alone
  // is enough.
  if (IsRanged() && seeEnemy && DistanceToTarget() <= kShootingRange) {
    isAttacking = true;
    ShowArrow(true);
    animator->SetBool(kIsAttacking, true);
  }
  if (!IsRanged() && DistanceToTarget() <= kMeleeReach) animator->SetBool(kIsAttacking, true);
}

void GuardAI::LayOut() {
  // The collider takes the shape of the lying body, which differs because ranged warriors fall
  // another way than the rest.
  const BodyBox& body = IsRanged() ? kFallenLeft : kFallenBack;
  Get<BoxCollider>()->Resize(body.size, body.center);
  ShowArrow(false);
}

void GuardAI::Die() {
  // OnFrame comes here in each frame once health is gone, and this flag lets the death be told and
  // played only once.
  if (animator->GetBool(kIsDead)) return;
  TellOfDeath();
  LayOut();
  Fall();
}

}  // namespace valley
