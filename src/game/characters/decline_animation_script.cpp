/*
 * Puts a stunned character out of action until its clip reports the end, and removes a body some
 * time after a death. The tag decides what is switched: the player loses and regains control,
 * while others have a brain disabled and enabled and their agent halted. DestroyDelay only sets a
 * flag, on which OnFrame then acts.
 */
#include "game/characters/decline_animation_script.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/guard_ai.h"
#include "game/characters/sides.h"
#include "game/combat/summoned_ai.h"
#include "game/player/player_controller.h"
#include "names/clips.h"

namespace valley {
namespace {

using namespace clip;

constexpr float kSecondsABodyStays = 600;
constexpr float kOutOfSight = 30;

// A missing brain is passed over, which lets SwitchBrains try both kinds of fighter without asking
// which one it has.
void Switch(Handle<Component> brain, bool on) {
  if (brain) brain->SetEnabled(on);
}

void SwitchBrains(SceneObject& character, bool asVillager, bool on) {
  if (asVillager) return Switch(character.Get<CivilianAI>(), on);
  Switch(character.Get<GuardAI>(), on);
  Switch(character.Get<SummonedAI>(), on);
}

}  // namespace

void DeclineAnimationScript::OnFrame() {
  // Both conditions must hold: a body whose time is up stays as long as the player is within 30 of
  // it.
  if (canDissapear && Distance(Position(), The<PlayerController>().Position()) > kOutOfSight)
    Object().Destroy();
}

void DeclineAnimationScript::OnClipEvent(ClipEvent event) {
  if (event == kDeclineStunAfterAnimationEnd) DeclineStunAfterAnimationEnd();
}

void DeclineAnimationScript::StunAnimation() {
  Animator& animator = *Get<Animator>();
  animator.Play(kStun);
  animator.SetBool(kIsStunned, true);
  animator.SetBool(kIsRunning, false);
  const Tag side = Object().GetTag();
  if (side == tag::kPlayer) return Get<PlayerController>()->TakeControl();
  const bool isFighter = IsWarriorTag(side) || side == tag::kSummoned;
  // With a tag of neither kind, the character gets the animation and nothing else.
  if (!isFighter && !IsVillagerTag(side)) return;
  if (isFighter) animator.SetBool(kIsAttacking, false);
  SwitchBrains(Object(), !isFighter, false);
  // The agent is a component of its own, so it is halted apart from the brain.
  Get<NavAgent>()->stopped = true;
}

void DeclineAnimationScript::DeclineStunAfterAnimationEnd() {
  Get<Animator>()->SetBool(kIsStunned, false);
  const Tag side = Object().GetTag();
  if (side == tag::kPlayer) return Get<PlayerController>()->GiveControl();
  const bool isVillager = IsVillagerTag(side) || IsTraitor(Object());
  SwitchBrains(Object(), isVillager, true);
  // The player's summons set off again by themselves.
  if (isVillager || IsWarriorTag(side)) Get<NavAgent>()->stopped = false;
}

Routine DeclineAnimationScript::DestroyDelay() {
  // The wait of 600 seconds runs from the start of this routine, which is why it belongs at the
  // death.
  co_await Seconds(kSecondsABodyStays);
  canDissapear = true;
}

}  // namespace valley
