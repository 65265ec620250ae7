// How a warrior is raised, raises others, and stands down again.
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/citizen_ai_patrol.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/guard_ai.h"
#include "game/characters/sides.h"
#include "game/combat/summoned_ai.h"
#include "game/core/game_manager.h"
#include "names/clips.h"

namespace valley {

using namespace clip;

// A target already held is kept only when how.old is something other than Forgotten; the default
// alarm replaces it, even with a null enemy.
void GuardAI::Alert(ObjectHandle enemy, WarriorAlarm how) {
  if (!IsLiving()) return;
  if (!objectToAttack || how.old == OldEnemy::Forgotten) objectToAttack = enemy;
  // Judged on the target settled just above, not on the enemy passed in, since the two differ when
  // an old target is kept.
  if (LearnsOfPlayer(how.player, objectToAttack)) DetectPlayer();
  isAlerted = true;
  if (how.checks == WarriorAlarm::Checks::FromNow) StartRoutine(&GuardAI::CancelAlert);
}

// Royalists call nobody.
void GuardAI::CallNear() {
  const Tag side = Object().GetTag();
  if (!IsWarriorTag(side) || side == tag::kRoyalist) return;
  GetScene().ForEach<GuardAI>([&](GuardAI& ally) {
    // The default alarm makes the ally drop its own target for this one and start its own
    // CancelAlert. Alert does not call CallNear, so a call does not spread from ally to ally by
    // itself.
    if (ally.Object().HasTag(side) && IsInEarshot(ally)) ally.Alert(objectToAttack);
  });
  if (side != tag::kVillageGuard) return;
  GetScene().ForEach<CivilianAI>([&](CivilianAI& villager) {
    if (IsInEarshot(villager)) villager.Frighten(objectToAttack);
  });
}

Routine GuardAI::CancelAlert() {
  co_await Seconds(kSecondsBetweenChecks);
  if (!IsLiving()) co_return;
  // Several alarms may each have started a copy of this routine. The first to wake stops the rest,
  // so that at most one fresh wait follows.
  StopRoutines(&GuardAI::CancelAlert);
  IsEnemyNear() ? StartRoutine(&GuardAI::CancelAlert) : StandDown();
}

void GuardAI::ImmediatelyCancelAlert() {
  if (IsLiving() && !IsEnemyNear()) StandDown();
}

bool GuardAI::IsEnemyNear() const {
  const Tag side = Object().GetTag();
  const bool huntsVillagers = side == tag::kBandit || side == tag::kUndead;
  return (IsHostileToPlayer(The<GameManager>(), side) && IsNear(The<PlayerController>())) ||
         IsOtherSideNear<SummonedAI>(side) || IsOtherSideNear<GuardAI>(side) ||
         (huntsVillagers && IsOtherSideNear<CivilianAI>(side));
}

void GuardAI::StandDown() {
  // It may have been standing over its target, or waiting at home.
  if (!IsPatrolling() && !IsStunned()) BreakOff();
  selfPatrol ? selfPatrol->Resume() : selfAgent->SetDestination(startPosition);
  if (HasComeHome()) StandAtHome();
  DismissSummon();

  auto& player = The<PlayerController>();
  detection = 0;
  if (player.combatEnemies == 0) player.isDetected = false;
  The<GameManager>().SetValueForStealth();
  // ImmediatelyCancelAlert can get here while a check is still waiting, which would otherwise wake
  // later and stand the warrior down a second time.
  StopRoutines(&GuardAI::CancelAlert);
  LeaveCombatCount();
  // Clearing startCancelCoroutine lets JoinFight start a new CancelAlert in the next fight.
  isAlerted = startCancelCoroutine = false;
  objectToAttack = nullptr;

  Animator& playerAnimator = *player.Get<Animator>();
  if (IsRanged()) return playerAnimator.SetBool(kIsDrawingArrow, false);
  for (const ClipBool name : {kIsAttacking, kIsHugeAttacking, kIsBlocking})
    playerAnimator.SetBool(name, false);
}

}  // namespace valley
