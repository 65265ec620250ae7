// Closing in, and choosing between a blow and a block. What a blow does is in guard_blows.cpp.
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/citizen_ai_patrol.h"
#include "game/characters/guard_ai.h"
#include "game/combat/fighting.h"
#include "game/combat/victim.h"
#include "names/clips.h"
#include "names/tags.h"

namespace valley {

using namespace clip;

// Between the two ranges a warrior goes on with what it was doing, so that it does not stop and start.
void GuardAI::Movement() {
  JoinFight();
  if (IsRanged()) return;
  const float distance = DistanceToTarget();
  if (distance > kMeleeRange || !HasClearApproach()) return Chase();
  if (distance <= kAttackRange) Halt();
}

void GuardAI::JoinFight() {
  if (IsPatrolling()) {
    selfPatrol->Suspend();
    selfAgent->speed = RunningSpeed();
    Run();
  }
  if (!std::exchange(startCancelCoroutine, true)) StartRoutine(&GuardAI::CancelAlert);
}

bool GuardAI::HasClearApproach() const {
  const std::optional<RayHit> hit = CastApproach(Object(), *objectToAttack, kApproachRays);
  return !hit || &hit->collider->Root() == objectToAttack.Get();
}

void GuardAI::Chase() {
  StartRunningSound(Object());
  BreakOff();
}

void GuardAI::Halt() {
  animator->SetBool(kIsRunning, false);
  StopRunningSound(Object());
  selfAgent->stopped = true;
  RotateTowards(Object(), *objectToAttack);
}

void GuardAI::DamageControl() {
  if (isAttacking || animator->GetBool(kIsBlocking)) return;
  const std::optional<Victim> ahead = VictimAhead();
  // The player's summons get only the plain blows that come of being in reach.
  if (!ahead || ahead->Is(Victim::Kind::OwnSummon) || !Reaches(*ahead, kAttackRange)) return;
  if (ahead->Object().HasTag(tag::kVillageGuard) != objectToAttack->HasTag(tag::kVillageGuard)) return;
  const MeleeMove move = RollMeleeMove(GetRandom());
  PlayMeleeMove(*animator, move, kBlock);
  isAttacking = move != MeleeMove::Block;
  if (!isAttacking && twoHand) StartRoutine(&GuardAI::TwoHandCancelBlock);
}

void GuardAI::SetIsAttacking() {
  isAttacking = false;
  if (twoHand) animator->SetBool(kIsAttacking, false);
}

void GuardAI::PauseBlock() {
  animator->speed = 0;
  block = true;
  StartRoutine(&GuardAI::TimeForBlock);
}

Routine GuardAI::TimeForBlock() {
  co_await Seconds(kBlockSeconds);
  animator->speed = 1;
  block = false;
}

Routine GuardAI::TwoHandCancelBlock() {
  co_await Seconds(kBlockSeconds);
  animator->SetBool(kIsBlocking, false);
  block = false;
}

}  // namespace valley
