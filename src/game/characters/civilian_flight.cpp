// A villager's flight: to a guard, then from point to point, until all is quiet again.
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/citizen_ai_patrol.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/flight_areas.h"
#include "game/characters/fraction_trigger.h"
#include "game/characters/guard_ai.h"
#include "game/characters/sides.h"
#include "game/combat/fighting.h"
#include "game/combat/summoned_ai.h"
#include "game/core/game_manager.h"
#include "names/tags.h"

namespace valley {
namespace {

constexpr float kGuardReached = 3, kFlightPointReached = 1.5f;
constexpr int kCandidatesAFrame = 4;

// A warrior who is already alerted has a fight of his own and is not run to.
bool IsFree(const GuardAI& guard) { return guard.IsLiving() && !guard.isAlerted; }

}  // namespace

void CivilianAI::Frighten(ObjectHandle enemy, Fright how) {
  if (!IsLiving()) return;
  // With OldEnemy::Forgotten the new enemy takes the place of the old; otherwise it only fills an
  // empty one. The lines below read `attacker` and not `enemy`, so they concern whoever was kept.
  if (!attacker || how.old == OldEnemy::Forgotten) attacker = enemy;
  hasBeenAttacked = true;
  const bool atOnce = how.flight == Fright::Flight::AtOnce;
  if (atOnce && !IsStunned()) Run();
  StartRoutine(&CivilianAI::RunRegimeCancel);
  if (LearnsOfPlayer(how.player, attacker)) DetectPlayer();
  if (how.counted == Fright::Counted::IfEnemy && IsPlayer(attacker)) JoinCombatCount();
  // This comes after hasBeenAttacked is set, as FindGuard turns back without it.
  if (atOnce) FindGuard();
}

// In such an uproar the player is noticed, whoever the attacker is.
void CivilianAI::CallNear() {
  const Tag protectors = IsTraitor(Object()) ? tag::kBandit : tag::kVillageGuard;
  GetScene().ForEach<GuardAI>([&](GuardAI& guard) {
    if (guard.Object().HasTag(protectors) && IsInEarshot(guard))
      guard.Alert(attacker, {.player = Noticed::Always});
  });
  if (IsTraitor(Object())) return;
  // The flight stays at its default, InItsFrame, so Frighten does not enter FindGuard here. With
  // AtOnce a villager beside a guard would call in turn, from within this very loop.
  GetScene().ForEach<CivilianAI>([&](CivilianAI& villager) {
    if (IsInEarshot(villager)) villager.Frighten(attacker, {.player = Noticed::Always});
  });
}

void CivilianAI::FindGuard() {
  // A traitor has no guard to tell, so he goes straight on to fleeing from point to point.
  if (IsTraitor(Object())) guardFound = true;
  // The guard may have died or been alerted since he was chosen. He is then dropped, and another
  // is looked for below in the same call.
  if (guardToRun && !IsFree(*guardToRun->Get<GuardAI>())) guardToRun = nullptr;
  if (!IsLiving()) hasBeenAttacked = false;
  if (!hasBeenAttacked || guardFound) return;

  KeepRunning();
  if (!guardToRun) guardToRun = NearestFreeGuard();
  // With no free guard left the search counts as done, which lets RunAwayFromPlayer take over.
  guardFound = !guardToRun;
  if (!guardToRun) return;
  // The guard may be on patrol.
  selfAgent->SetDestination(guardToRun->Position());
  if (Distance(Position(), guardToRun->Position()) <= kGuardReached) TellGuard(*guardToRun->Get<GuardAI>());
}

void CivilianAI::KeepRunning() {
  selfAgent->speed = GameManager::stableLightRunningSpeed;
  if (IsPatrolling()) selfPatrol->Suspend();
  if (!IsStunned()) Run();
  StartRunningSound(Object());
}

ObjectHandle CivilianAI::NearestFreeGuard() const {
  ObjectHandle nearest;
  float shortest = kInfinity;
  GetScene().ForEach<GuardAI>([&](GuardAI& guard) {
    const float distance = Distance(Position(), guard.Position());
    // Only a strictly shorter distance replaces the choice, so of two guards equally far the first
    // one met is kept.
    if (!guard.Object().HasTag(tag::kVillageGuard) || !IsFree(guard) || distance >= shortest) return;
    nearest = guard.Object();
    shortest = distance;
  });
  return nearest;
}

// The call that follows raises the guard with the rest.
void CivilianAI::TellGuard(GuardAI& guard) {
  guard.Alert(attacker, {.player = Noticed::Never, .checks = WarriorAlarm::Checks::FromChase});
  guardFound = true;
  guardToRun = nullptr;
  CallNear();
}

void CivilianAI::RunAwayFromPlayer() {
  if (!hasBeenAttacked || !guardFound) return;
  KeepRunning();
  if (!foundWay) ChooseFlightPoint();
  // The goal is tested on each call, since those around may have moved closer to it. Clearing
  // foundWay makes the next call draw a new point.
  if (!IsSafe(selfAgent->Destination()) || selfAgent->RemainingDistance() <= kFlightPointReached)
    foundWay = false;
}

void CivilianAI::ChooseFlightPoint() {
  const FlightArea area = IsTraitor(Object()) ? kBanditCountryFlight : kVillageFlight;
  // At most four points are drawn in a call. If none will do, foundWay stays false, the agent
  // keeps its present goal, and the next call tries again.
  for (int tried = 0; tried < kCandidatesAFrame && !foundWay; ++tried) {
    const Vec3 point{GetRandom().Int(area.west, area.east), Position().y,
                     GetRandom().Int(area.south, area.north)};
    foundWay = IsSafe(point) && selfAgent->FindPath(point).Exists();
    if (foundWay) selfAgent->SetDestination(point);
  }
}

// A point is refused if someone in the trigger's list is closer to it than the villager is. With
// the villager 12 from the point, another at 9 rules it out, while one at 15 does not. The whole
// list counts here, enemies or not.
bool CivilianAI::IsSafe(Vec3 point) const {
  const float own = Distance(Position(), point);
  return ignoreEnemies ||
         std::ranges::none_of(fractionTrigger_->objectsInRadius, [&](const ObjectHandle& other) {
           return other && Distance(other->Position(), point) < own;
         });
}

Routine CivilianAI::RunRegimeCancel() {
  // Every frame of a fright starts another copy. Those that would look at the same moment are one too many.
  const double now = GetTime().Now();
  // The exchange stores the present time and yields the one before it. At time 40 the first copy
  // finds an older value and goes on; a second copy at 40 finds 40 and ends.
  if (!IsLiving() || std::exchange(lastCheckSet_, now) == now) co_return;
  co_await Seconds(kSecondsBetweenChecks);
  if (!IsLiving()) co_return;
  // The next look is a new copy of the routine, which sets lastCheckSet_ afresh.
  IsQuiet() ? CalmDown() : StartRoutine(&CivilianAI::RunRegimeCancel);
}

bool CivilianAI::IsQuiet() const {
  return !IsNear(The<PlayerController>()) && !IsOtherSideNear<SummonedAI>({}) &&
         !IsOtherSideNear<GuardAI>(tag::kVillageGuard);
}

void CivilianAI::CalmDown() {
  if (selfPatrol) selfPatrol->Resume();
  LeaveCombatCount();
  detection = 0;
  The<PlayerController>().isDetected = false;
  The<GameManager>().SetValueForStealth();
  attacker = guardToRun = nullptr;
  hasBeenAttacked = guardFound = foundWay = false;
  selfAgent->SetDestination(startPosition);
  // Without this, a fright at the very moment stored here would be taken for a second copy and get
  // no routine.
  lastCheckSet_.reset();
  // Earlier frights may have left copies that still wait, and these are ended along with the
  // flight.
  StopRoutines(&CivilianAI::RunRegimeCancel);
}

}  // namespace valley
