// The hunt for Solovey, from Ben's diary to the cage.
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/cone_of_view.h"
#include "game/characters/decline_animation_script.h"
#include "game/characters/fraction_trigger.h"
#include "game/characters/guard_ai.h"
#include "game/combat/summoned_ai.h"
#include "game/core/labels.h"
#include "game/items/loot.h"
#include "game/quests/quest_manager.h"
#include "game/quests/story_posts.h"
#include "names/clips.h"
#include "names/objects.h"
#include "names/tags.h"

namespace valley {
namespace {

using namespace traitor_stage;
using namespace post;

// Between the two radii nothing changes: at 9 from the point the meeting begins, at 20 it goes on,
// at 30 Solovey is away.
constexpr float kMeetingRadius = 10, kEscapeRadius = 30;
constexpr float kHurrying = 4;
constexpr int kCageDoor = 1;

void Settle(Inhabitant& person, const Stand& home) {
  person.startPosition = home.position;
  person.startRotation = {0, home.yaw, 0};
}

// Switching the object off ends its routines.
void Reappear(SceneObject& person, const Stand& where) {
  person.SetActive(false);
  person.Place(where.position, Yaw(where.yaw));
  person.SetActive(true);
}

template <class... Parts>
void Strip(SceneObject& object) {
  const auto remove = [](const auto& part) {
    if (!part) return;
    part->SetEnabled(false);
    part->Remove();
  };
  (remove(object.FindDownward<Parts>()), ...);
}

// Null stands for missing, switched off, without a GuardAI or dead alike, so FollowChase takes a
// bandit who is gone for a killed one.
Handle<GuardAI> LivingWarrior(ObjectHandle object) {
  const auto warrior = object && object->IsActive() ? object->Get<GuardAI>() : nullptr;
  return warrior && warrior->IsLiving() ? warrior : nullptr;
}

// He has a brain of his own and a prisoner's, and neither once he is in the cage.
bool IsDead(const SceneObject& solovey) {
  // A brain that is missing proves nothing, so the caged Solovey, who has neither, does not count
  // as dead.
  const auto villager = solovey.Get<CivilianAI>();
  const auto prisoner = solovey.Get<SummonedAI>();
  return (villager && !villager->IsLiving()) || (prisoner && prisoner->currentHP < 1);
}

}  // namespace

// A second call, or one at another stage, does nothing, so the story cannot be moved on twice from
// here.
void QuestManager::FayeQuestStageTwo() {
  if (fayeQuest.IsAt(kDiary)) AdvanceQuestStage(fayeQuest);
}

void QuestManager::FayeQuestBensPlace() {
  if (!fayeQuest.IsAt(kAskFaye)) return;
  AdvanceQuestStage(fayeQuest);
  Show({strangeBook});
}

void QuestManager::FayeQuestStageThree() {
  if (!fayeQuest.IsAt(kStrangeBook)) return;
  AdvanceQuestStage(fayeQuest);
  Show({bob});
}

void QuestManager::FayeQuestMeeting() {
  if (!fayeQuest.IsAt(kAskBob)) return;
  AdvanceQuestStage(fayeQuest);
  Show({solovey, soloveyBandit});
  CivilianAI& witness = *bob->Get<CivilianAI>();
  Settle(witness, kBobsPost);
  witness.WalkToPost(kBobsPost.position);
}

// CheckProgress calls this in each frame while the quest runs. Solovey's death is tested first and
// moves the stage to kReport, so the tests below it see the new stage.
void QuestManager::FollowChase() {
  const float fromMeeting =
      Distance(Find("SoloveyMeetingPoint")->Position(), Find(object_name::kPlayer)->Position());
  if (fayeQuest.IsBetween(kFindMeeting, kSentence) && solovey && IsDead(*solovey)) {
    soloveyKilled = true;
    // Clearing the arrest matters for a prisoner killed on the way: with it still set,
    // LoadTraitorStory would put the dead man in the cage.
    soloveyArrested = soloveyRunnedAway = false;
    if (const auto bandit = LivingWarrior(soloveyBandit)) Settle(*bandit, kBanditsRefuge);
    AdvanceQuestStage(fayeQuest, kReport);
  }
  if (fayeQuest.IsAt(kFindMeeting) && fromMeeting <= kMeetingRadius) Announce(fayeQuest, kFightBandit);
  if (!fayeQuest.IsBetween(kFightBandit, kSentence)) return;

  // Flight comes before the bandit's death, so in a frame where both hold only the flight counts.
  // The two flags keep it from happening again, or to a prisoner.
  if (fromMeeting >= kEscapeRadius && solovey && !soloveyArrested && !soloveyRunnedAway) {
    LetSoloveyEscape();
    AdvanceQuestStage(fayeQuest, kReport);
  } else if (!soloveyBanditKilled && !LivingWarrior(soloveyBandit)) {
    soloveyBanditKilled = true;
    AdvanceQuestStage(fayeQuest);
  }
}

// Not from the cage, nor from the dead.
void QuestManager::LetSoloveyEscape() {
  if (!solovey || !solovey->Get<CivilianAI>() || IsDead(*solovey)) return;
  soloveyRunnedAway = true;
  soloveyArrested = false;
  solovey->Get<SummonedAI>()->SetEnabled(false);
  solovey->SetTag(tag::kBandit);
  Reappear(*solovey, kHideout);
  Settle(*solovey->Get<CivilianAI>(), kHideout);
  solovey->Get<NavAgent>()->SetDestination(kHideout.position);
  solovey->Get<CivilianAI>()->SetEnabled(false);
  if (const auto bandit = LivingWarrior(soloveyBandit)) {
    Settle(*bandit, kBanditsRefuge);
    bandit->ImmediatelyCancelAlert();
    bandit->RunToPost(kBanditsRefuge.position);
  }
}

void QuestManager::ArrestSolovey() {
  if (!fayeQuest.IsAt(kJudge)) return;
  soloveyArrested = true;
  AdvanceQuestStage(fayeQuest);
  SummonedAI& prisoner = *solovey->Get<SummonedAI>();
  // The summoner is set before the prisoner's brain is switched on, so it does not start without
  // one.
  prisoner.summoner = Find(object_name::kPlayer);
  prisoner.SetEnabled(true);
  solovey->SetTag(tag::kCivilian);
  solovey->Get<NavAgent>()->speed = kHurrying;
}

void QuestManager::CondemnSolovey() {
  if (!fayeQuest.IsAt(kJudge)) return;
  // Arrest and condemnation both lead to kSentence; only here is its goal text replaced, and
  // before the stage is entered.
  fayeQuest.SetGoal(kSentence, "Kill Solovey");
  AdvanceQuestStage(fayeQuest);
  solovey->Get<NavAgent>()->speed = kHurrying;
}

void QuestManager::ReleaseSolovey() {
  if (!fayeQuest.IsAt(kJudge)) return;
  soloveyRunnedAway = true;
  AdvanceQuestStage(fayeQuest, kReport);
  solovey->Get<NavAgent>()->speed = kHurrying;
  CivilianAI& fugitive = *solovey->Get<CivilianAI>();
  Settle(fugitive, kRefuge);
  fugitive.RunToPost(kRefuge.position);
}

// A condemned Solovey is at kSentence too, so the arrest flag is what tells the prisoner apart.
void QuestManager::JailSolovey() {
  if (!soloveyArrested || !fayeQuest.IsAt(kSentence)) return;
  AdvanceQuestStage(fayeQuest);
  PutSoloveyInCage();
}

// All that is left of him is someone to talk to.
void QuestManager::PutSoloveyInCage() {
  Show({Find("Cage 1")->Child(kCageDoor)});
  if (!solovey) return;
  solovey->SetTag(tag::kNeutral);
  // This has to come before Strip, which removes the CivilianAI it is called on.
  if (const auto villager = solovey->Get<CivilianAI>()) villager->LeaveCombatCount();
  Strip<NavAgent, CivilianAI, SummonedAI, RigidBody, AudioSource, FractionTrigger, ConeOfView,
        DeclineAnimationScript, Loot>(*solovey);
  Animator& animator = *solovey->Get<Animator>();
  animator.SetBool(clip::kIsRunning, false);
  animator.SetBool(clip::kIsStunned, false);
  animator.Play(clip::kIdle);
  Reappear(*solovey, kInCage);
}

// The flags and the stage must be restored before this, as it only rebuilds the scene from them. A
// completed quest counts as past every stage.
void QuestManager::LoadTraitorStory() {
  const auto reached = [&](int stage) { return fayeQuest.questCompleted || fayeQuest.HasReached(stage); };
  if (reached(kAskBob)) Show({bob});
  if (reached(kFindMeeting)) Show({solovey, soloveyBandit});
  // At kSentence the prisoner is still on his way, so he is caged only once that stage is over.
  if (soloveyArrested && !fayeQuest.IsAt(kSentence)) PutSoloveyInCage();
  // A failed quest has no stage, but it always leaves the traitor with a fate.
  if (reached(kDiary) || soloveyRunnedAway || soloveyKilled || soloveyArrested) Show({bensDiary});
  // Bob appears a stage after the book, so his presence shows that the book was out, even when a
  // failed quest has no stage.
  if (reached(kStrangeBook) || bob->IsActive()) Show({strangeBook});
}

}  // namespace valley
