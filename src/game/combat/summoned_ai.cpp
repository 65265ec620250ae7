/*
 * Runs a summon from its creation to its body on the ground. OnCreate picks up the state of a
 * load, OnReady gives it health and a time limit, and OnFrame then decides in a fixed order
 * whether it must die, whom it fights, and how it moves, blocks and strikes. The timer and the
 * loss of a mage merely set currentHP to 0, and the check in OnFrame turns that into a death.
 * plusToCount remembers whether it has added itself to the player's combatEnemies, so that it is
 * taken off just once.
 */
#include "game/combat/summoned_ai.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/decline_animation_script.h"
#include "game/characters/guard_ai.h"
#include "game/characters/inhabitant_rows.h"
#include "game/characters/sides.h"
#include "game/combat/fighting.h"
#include "game/combat/special_data.h"
#include "game/combat/victim.h"
#include "game/core/save_load.h"
#include "game/player/player_controller.h"
#include "game/quests/quest_manager.h"
#include "names/clips.h"
#include "names/layers.h"
#include "names/objects.h"
#include "names/tags.h"

namespace valley {
namespace {

constexpr float kLifetime = 120;
constexpr float kEscortSpeed = 4;

}  // namespace

SpecialData SpecialData::Capture(Scene& scene) {
  const auto prisoner = scene.Find<SummonedAI>(object_name::kSolovey);
  return {.soloveyHP = prisoner ? prisoner->currentHP : 0};
}

void SummonedAI::OnCreate() {
  if (const SaveLoad& saves = SaveLoad::Of(*this); saves.isLoading) {
    soloveyHP = saves.globalSpecialData->soloveyHP;
    loaded = true;
  }
  ID = SaveId(Object());
}

void SummonedAI::OnReady() {
  GetAnimator().SetBool(clip::kIsSummoned, !isArcher);
  currentHP = guardHP;
  // The traitor gets neither a time limit nor a link to a summoner here.
  if (IsTraitor(Object())) return ResumeEscort();
  StartRoutine(&SummonedAI::KillAfterTime);
  // loadedHp counts only for a summon from a save; a new one keeps guardHP.
  if (!std::exchange(loaded, false)) return;
  LinkToSummoner();
  currentHP = loadedHp;
  if (currentHP > 0) return;
  // One that was saved lying is never cleared away.
  BecomeBody();
  GetAnimator().PlayFrom(clip::kDeath, kFallenSeconds);
}

void SummonedAI::ResumeEscort() {
  if (!SaveLoad::Of(*this).isLoading) return;
  if (The<QuestManager>().soloveyArrested) Object().SetTag(tag::kCivilian);
  SelfAgent().speed = kEscortSpeed;
  currentHP = soloveyHP;
}

void SummonedAI::OnFrame() {
  TakeOverPrisoner();
  if (objectToAttack && objectToAttack->HasTag(Object().GetTag())) objectToAttack = nullptr;
  if (!ServesPlayer() && (!summoner || HasFallen(*summoner))) currentHP = 0;
  // Blows take the prisoner's health as a villager, though that brain rests.
  if (HasFallen(Object()) || currentHP < 1) return Die();
  // A stun switches only his other brain off.
  if (IsTraitor(Object()) && GetAnimator().GetBool(clip::kIsStunned)) return;
  // It tests the target kept from the frame before, as this frame's is chosen below.
  JoinCombatCount();

  ServesPlayer() ? ChooseTargetForPlayer() : ChooseTargetForMage();
  if (objectToAttack) {
    isArcher ? MovementForArcher() : Movement();
    DamageControl();
    StartAttack();
    DropFallenTarget();
  }
  // Repeated each frame, so a living summon takes its master's slot again if another has written
  // over it.
  LinkToSummoner();
}

// The end of a stun gives the traitor his villager's brain back, so this has to be said again and again.
void SummonedAI::TakeOverPrisoner() {
  if (!IsTraitor(Object()) || !The<QuestManager>().soloveyArrested || currentHP < 1) return;
  Get<CivilianAI>()->SetEnabled(false);
  summoner = The<PlayerController>().Object();
}

void SummonedAI::LinkToSummoner() {
  if (!summoner || IsTraitor(Object())) return;
  if (const auto mage = summoner->Get<GuardAI>()) mage->mageSummoned = Object();
  if (const auto player = summoner->Get<PlayerController>()) {
    (isArcher ? player->currentSummonedArcher : player->currentSummonedMelee) = Object();
  }
}

void SummonedAI::JoinCombatCount() {
  if (plusToCount || ServesPlayer() || !objectToAttack || !objectToAttack->HasTag(tag::kPlayer)) return;
  plusToCount = true;
  ++The<PlayerController>().combatEnemies;
}

void SummonedAI::Die() {
  if (IsTraitor(Object())) Get<CivilianAI>()->Die();
  BecomeBody();
  GetAnimator().Play(clip::kDeath);
  // Started after BecomeBody, which stops the summon's own routines.
  Get<DeclineAnimationScript>()->StartRoutine(&DeclineAnimationScript::DestroyDelay);
}

void SummonedAI::BecomeBody() {
  currentHP = 0;
  // Taken off only if it was added, and the flag is cleared with it, so a second call cannot lower
  // the count again.
  if (std::exchange(plusToCount, false)) --The<PlayerController>().combatEnemies;
  Object().SetLayerOfTree(layer::kCorpse);
  Get<BoxCollider>()->Resize(kFallenBack.size, kFallenBack.center);
  SelfAudio().SetClip(nullptr);
  SelfAgent().stopped = true;
  ShowArrow(false);
  GetAnimator().SetBool(clip::kIsDead, true);
  GetAnimator().SetBool(clip::kIsRunning, false);
  SetEnabled(false);
  // Ends the time limit and any block still waiting to be lowered; neither matters to a body.
  StopAllRoutines();
}

Routine SummonedAI::KillAfterTime() {
  co_await Seconds(kLifetime);
  // The next OnFrame sees this and calls Die, which gives back the combat count too.
  currentHP = 0;
}

void SummonedAI::ServeUnder(SceneObject& master) {
  summoner = master;
  // A master known as guard7 and an object named Wolf would give guard7-Wolf; the master's name
  // stands in where he has no saved reference.
  ID = fmt::format("{}-{}", SavedReference(master).value_or(master.Name()), Object().Name());
}

bool SummonedAI::IsSaved() const {
  if (!summoner || IsTraitor(Object())) return false;
  // A summon that has lost its slot to another is not saved.
  if (const auto player = summoner->Get<PlayerController>())
    return player->currentSummonedMelee == Object() || player->currentSummonedArcher == Object();
  const auto mage = summoner->Get<GuardAI>();
  return mage && mage->SavedSummon().Get() == this;
}

bool SummonedAI::ServesPlayer() const { return summoner && summoner->HasTag(tag::kPlayer); }

Animator& SummonedAI::GetAnimator() const { return *Get<Animator>(); }

AudioSource& SummonedAI::SelfAudio() const { return *Get<AudioSource>(); }

NavAgent& SummonedAI::SelfAgent() const { return *Get<NavAgent>(); }

}  // namespace valley
