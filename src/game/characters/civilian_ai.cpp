/*
 * Takes a civilian from creation or a loaded save through its frames to its death. OnCreate sets
 * the defaults and restores the body; OnReady restores the mind, then resumes story moves, custody
 * or work. In each frame death comes first, and only the living go on to homecoming, flight and
 * watching. `startPosition` serves as home: WalkToPost moves it, and HasComeHome measures against
 * it.
 */
#include "game/characters/civilian_ai.h"

#include "engine/animation/animator.h"
#include "game/characters/civilian_data.h"
#include "game/characters/fraction_trigger.h"
#include "game/characters/inhabitant_rows.h"
#include "game/characters/sides.h"
#include "game/characters/trades.h"
#include "game/combat/fighting.h"
#include "game/combat/summoned_ai.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_load.h"
#include "game/quests/quest_manager.h"
#include "names/clips.h"
#include "names/objects.h"
#include "names/tags.h"

namespace valley {

using namespace clip;

void CivilianAI::OnCreate() {
  FindOwnParts();
  fractionTrigger_ = FindDownward<FractionTrigger>();
  trade_ = TradeOf(Object().Name());
  ID = SaveId(Object());
  // These defaults come before RestoreBody, since set afterwards they would overwrite what it
  // restores.
  currentHP = hpCivilian;
  startPosition = Position();
  startRotation = Object().LocalEuler();
  if (const SaveLoad& saves = SaveLoad::Of(*this); saves.isLoading) RestoreBody(*saves.globalCivilianData);
}

void CivilianAI::OnReady() {
  selfAgent->speed = selfPatrol ? GameManager::stableWalkingSpeed : kErrandSpeed;
  if (const SaveLoad& saves = SaveLoad::Of(*this); saves.isLoading) {
    const std::optional<size_t> row = RestoreMind(*saves.globalCivilianData);
    // A civilian for whom the save yields no row is removed from the scene.
    if (!row) return Object().Destroy();
    if (!IsLiving()) {
      EndEscort();
      LieDead();
      return RecallFright(*saves.globalCivilianData, *row);
    }
    LoadCivilianData(*saves.globalCivilianData, *row);
    ResumeStoryMove();
  }
  HandOverPrisoner();
  if (trade_) BeginWork();
}

void CivilianAI::ResumeStoryMove() {
  // One who was attacked, or is already home, is left where the save put him.
  if (hasBeenAttacked || Distance(Position(), startPosition) <= kAtHome) return;
  const auto& quests = The<QuestManager>();
  if (Object().Name() == object_name::kBob && quests.fayeQuest.HasReached(traitor_stage::kFindMeeting))
    WalkToPost(startPosition);
  if (IsTraitor(Object()) && quests.fayeQuest.HasReached(traitor_stage::kSentence) &&
      quests.soloveyRunnedAway) {
    RunToPost(startPosition);
    // Set after RunToPost, so that this speed holds whatever that call chose.
    selfAgent->speed = GameManager::stableLightRunningSpeed;
  }
}

// Under arrest he follows the player as a summon would.
void CivilianAI::HandOverPrisoner() {
  const auto escort = Get<SummonedAI>();
  if (!escort || !The<QuestManager>().soloveyArrested) return;
  // SummonedAI takes over and this component is switched off, so the two do not steer him at once.
  escort->summoner = The<PlayerController>().Object();
  escort->SetEnabled(true);
  SetEnabled(false);
}

void CivilianAI::WalkToPost(Vec3 post) {
  if (!IsLiving()) return;
  // The post becomes the new home, so HasComeHome can recognise the arrival there.
  startPosition = post;
  selfAgent->SetDestination(post);
  animator->SetBool(kIsRunning, false);
  animator->SetBool(kIsWalking, true);
  animator->Play(kWalk);
  StopRunningSound(Object());
}

void CivilianAI::OnFrame() {
  // An attacker with the same tag as this civilian is forgotten.
  if (attacker && attacker->HasTag(Object().GetTag())) attacker = nullptr;
  if (!IsLiving()) return Die();
  ClampDetection();
  if (HasComeHome()) trade_ ? ArriveAtWork() : StandIdle();
  FindGuard();
  RunAwayFromPlayer();
  Watch(tag::kCivilian);
}

bool CivilianAI::HasComeHome() const {
  return !hasBeenAttacked && IsBoundForHome() && Distance(Position(), startPosition) <= kAtHome &&
         !IsStunned();
}

void CivilianAI::Die() {
  // OnFrame calls this in every frame once he is dead; the flag lets the fall happen once.
  if (animator->GetBool(kIsDead)) return;
  EndEscort();
  Fall();
}

void CivilianAI::EndEscort() {
  const auto escort = Get<SummonedAI>();
  if (!escort) return;
  // The escort component keeps its own health, so it has to be brought to zero as well.
  escort->currentHP = 0;
  escort->StopAllRoutines();
}

}  // namespace valley
