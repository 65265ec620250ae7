/*
 * Walks a character between waypoints by handing control back and forth between a routine and the
 * frame check. PatrolAI rests, sends the agent off and starts the walk; OnFrame watches the
 * distance left and calls Arrive, which returns to idle and starts PatrolAI again. The flag
 * `cameDestination` is set on setting out and cleared on arrival.
 */
#include "game/characters/citizen_ai_patrol.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/civilian_ai.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/dialogue/dialogue_manager.h"
#include "names/clips.h"
#include "names/objects.h"

namespace valley {
namespace {

constexpr float kRestSeconds = 3, kHunterRestSeconds = 30;
constexpr float kArrivedFrom = 0.01f, kArrivedUpTo = 0.2f;
constexpr int kBumpsPutUpWith = 2;

}  // namespace

void CitizenAIPatrol::OnReady() {
  Animator& animator = *Get<Animator>();
  if (!animator.GetBool(clip::kIsWalking)) animator.Play(clip::kIdle);
  StartRoutine(&CitizenAIPatrol::PatrolAI);
}

void CitizenAIPatrol::OnFrame() {
  const NavAgent& agent = *Get<NavAgent>();
  if (agent.IsEnabled() && (cameDestination || Get<Animator>()->GetBool(clip::kIsWalking))) {
    const float remaining = agent.RemainingDistance();
    if (remaining >= kArrivedFrom && remaining <= kArrivedUpTo) Arrive();
  }
  if (Get<CivilianAI>()) ComplainOfBumps();
}

Routine CitizenAIPatrol::PatrolAI() {
  co_await Seconds(Object().Name() == object_name::kHunter ? kHunterRestSeconds : kRestSeconds);
  // Without waypoints the routine ends here, which also keeps `last` from being -1 below.
  if (walkingPoints.empty()) co_return;
  const int last = static_cast<int>(walkingPoints.size()) - 1;
  indexPoint = std::clamp(indexPoint, 0, last);  // a save may hold anything
  Get<NavAgent>()->SetDestination(walkingPoints[indexPoint]->Position());
  // Turns round at either end: three waypoints are visited as 0, 1, 2, 1, 0. With a single one the
  // second test wins and sets the step to 0, so the index stays valid.
  if (indexPoint == 0) delta = 1;
  if (indexPoint == last) delta = last == 0 ? 0 : -1;
  indexPoint += delta;
  cameDestination = true;
  Walk();
}

void CitizenAIPatrol::Walk() {
  Get<AudioSource>()->PlayLooping(The<AudioManager>().walkingSound);
  Animator& animator = *Get<Animator>();
  animator.SetBool(clip::kIsWalking, true);
  animator.Play(clip::kWalk);
}

// One who has just resumed its patrol may also come to a stop, before it sets out for a waypoint.
void CitizenAIPatrol::Arrive() {
  // Clearing the flag as it is read keeps further frames within the arrival range from starting
  // another rest.
  if (std::exchange(cameDestination, false)) StartRoutine(&CitizenAIPatrol::PatrolAI);
  Animator& animator = *Get<Animator>();
  animator.SetBool(clip::kIsWalking, false);
  animator.Play(clip::kIdle);
  Get<AudioSource>()->SetClip(nullptr);
}

void CitizenAIPatrol::ComplainOfBumps() {
  // A reference to the player's own counter, so the reset below holds for all citizens. The third
  // bump brings the complaint.
  int& bumps = The<PlayerController>().collisionCount;
  if (bumps <= kBumpsPutUpWith) return;
  The<DialogueManager>().CollisionDialog(Object());
  bumps = 0;
}

void CitizenAIPatrol::Suspend() {
  // Stops a rest in progress, which would otherwise end in a walk while the owner is busy with
  // something else.
  StopRoutines(&CitizenAIPatrol::PatrolAI);
  SetEnabled(false);
  Get<Animator>()->SetBool(clip::kIsWalking, false);
}

void CitizenAIPatrol::Resume() {
  SetEnabled(true);
  StartRoutine(&CitizenAIPatrol::PatrolAI);
  Get<NavAgent>()->speed = GameManager::stableWalkingSpeed;
  Get<Animator>()->SetBool(clip::kIsRunning, false);
  Walk();
}

}  // namespace valley
