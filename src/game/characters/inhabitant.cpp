/*
 * Gives characters their common behavior: noticing the player, being counted as an enemy in
 * combat, running to a post and idling there, and turning into a body. FindOwnParts has to run
 * first, because movement, sound and clips go through the pointers it fills. Detection and the
 * combat count are shared through the PlayerController, while plusToCount records whether this
 * character is in that count. Fall and LieDead both rely on BecomeBody, and differ in whether the
 * death is played out or shown as already over.
 */
#include "game/characters/inhabitant.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/citizen_ai_patrol.h"
#include "game/characters/cone_of_view.h"
#include "game/characters/decline_animation_script.h"
#include "game/characters/fraction_trigger.h"
#include "game/characters/sides.h"
#include "game/combat/fighting.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "names/clips.h"
#include "names/layers.h"

namespace valley {

using namespace clip;

void Inhabitant::FindOwnParts() {
  animator = Get<Animator>();
  selfAgent = Get<NavAgent>();
  selfAudio = Get<AudioSource>();
  // May be null, for one who has no patrol, so each use has to check it.
  selfPatrol = Get<CitizenAIPatrol>();
}

bool Inhabitant::IsPlayer(ObjectHandle object) const { return object && object->HasTag(tag::kPlayer); }

bool Inhabitant::IsStunned() const { return animator->GetBool(kIsStunned); }

bool Inhabitant::IsPatrolling() const { return selfPatrol && selfPatrol->IsEnabled(); }

bool Inhabitant::IsBoundForHome() const {
  return !IsPatrolling() && selfAgent->Destination().x == startPosition.x;
}

void Inhabitant::DetectPlayer() {
  if (!IsLiving()) return;
  detection = kFullDetection;
  The<PlayerController>().isDetected = true;
}

void Inhabitant::JoinCombatCount() {
  // The flag makes the count idempotent: joining twice adds 1, and leaving twice takes off 1.
  if (IsLiving() && !std::exchange(plusToCount, true)) ++The<PlayerController>().combatEnemies;
}

void Inhabitant::LeaveCombatCount() {
  if (std::exchange(plusToCount, false)) --The<PlayerController>().combatEnemies;
}

void Inhabitant::ClampDetection() {
  // A value below 0 becomes 0, and one above kFullDetection becomes full and gives the player
  // away. Anything less leaves isDetected as it was.
  detection = std::clamp(detection, 0, kFullDetection);
  if (detection < kFullDetection) return;
  DetectPlayer();
  The<GameManager>().stealthBar->SetValue(kFullDetection);
}

void Inhabitant::Watch(Tag side) {
  if (The<PlayerController>().isCrouched && IsHostileToPlayer(The<GameManager>(), side))
    Get<ConeOfView>()->ConeOfViewMake();
}

void Inhabitant::Run() {
  animator->SetBool(kIsRunning, true);
  animator->Play(kRun);
}

void Inhabitant::RunTo(Vec3 destination) {
  selfAgent->SetDestination(destination);
  Run();
}

void Inhabitant::RunToPost(Vec3 post) {
  if (!IsLiving()) return;
  // The post becomes home before the run starts, so a warrior without a patrol who later stands
  // down returns here and not to its old place.
  startPosition = post;
  RunTo(post);
}

// Turning an object that already stands so would wake its colliders for nothing.
void Inhabitant::FaceAsAtHome() {
  const Quat facing = FromEuler(startRotation);
  if (Object().LocalRotation() != facing) Object().SetLocalRotation(facing);
}

void Inhabitant::StandIdle() {
  selfAudio->SetClip(nullptr);
  animator->SetBool(kIsRunning, false);
  animator->SetBool(kIsWalking, false);
  animator->Play(kIdle);
  FaceAsAtHome();
}

void Inhabitant::EndPatrol() {
  if (!selfPatrol) return;
  selfPatrol->Suspend();
  selfPatrol->Remove();
  // Other methods take a null selfPatrol to mean that there is no patrol, so the pointer must not
  // outlive the component.
  selfPatrol = nullptr;
}

void Inhabitant::Fall() {
  // A body keeps its flag, but nothing uncounts it again.
  if (plusToCount) --The<PlayerController>().combatEnemies;
  BecomeBody();
  animator->Play(kDeath);
  // This routine belongs to another component and is started after BecomeBody has stopped this
  // one's own.
  Get<DeclineAnimationScript>()->StartRoutine(&DeclineAnimationScript::DestroyDelay);
}

// Nothing clears away one who was saved lying: his body and what it carries stay for good.
void Inhabitant::LieDead() {
  // Unlike Fall, this takes nothing off combatEnemies.
  BecomeBody();
  LieAsFallen();
}

// At once, so that an arrow that a load puts back into the body stays where it stuck.
void Inhabitant::LieAsFallen() { animator->PlayFrom(kDeath, kFallenSeconds); }

void Inhabitant::BecomeBody() {
  currentHP = 0;
  detection = 0;
  SetEnabled(false);
  StopAllRoutines();
  if (selfPatrol) selfPatrol->Suspend();
  if (const auto trigger = FindDownward<FractionTrigger>()) trigger->SwitchOff();
  Object().SetLayerOfTree(layer::kCorpse);
  selfAgent->radius = 0;
  selfAgent->stopped = true;
  selfAgent->SetEnabled(false);
  selfAudio->SetClip(nullptr);
  for (const ClipBool name : {kIsRunning, kIsAttacking, kIsHugeAttacking, kIsBlocking, kIsStunned})
    animator->SetBool(name, false);
  animator->SetBool(kIsDead, true);
  // A warrior who dies while holding a block has speed 0, and the TimeForBlock that would restore
  // it was stopped above. Without this line the death clip would stand still.
  animator->speed = 1;
}

}  // namespace valley
