// Swinging, drawing, blocking and crouching. What a blow does is settled when its clip reaches the hit.
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/core/game_manager.h"
#include "game/core/gui_controller.h"
#include "game/items/hand_weapon_script.h"
#include "game/items/inventory.h"
#include "game/player/camera_movement.h"
#include "game/player/player_controller.h"
#include "names/clips.h"
#include "names/objects.h"
#include "names/tags.h"

namespace valley {
namespace {

using namespace clip;

// The power attack spends its stamina, while blocking only asks that this much be there.
constexpr int kPowerAttackCost = 25, kStaminaToBlock = 10;
constexpr float kCrouchDrop = 0.5f;

// `height` and `center` shape the body's box, and `eyes` is the camera's height in the player's
// own space.
struct Posture {
  float height, center, eyes;
};
// The standing eyes come from the camera's own constant, so rising brings the view back to exactly
// where that class puts it.
constexpr Posture kStanding{1.76f, 0.95f, CameraMovement::kStandingPlace.y}, kCrouching{0.94f, 0.48f, 0.876f};

// Of the four things that the hands can be busy with, at most one.
void BusyWith(Animator& animator, ClipBool only) {
  // Setting one flag and clearing the rest in the same pass keeps a new action from running
  // alongside the old one.
  for (const ClipBool name : {kIsAttacking, kIsHugeAttacking, kIsBlocking, kIsDrawingArrow})
    animator.SetBool(name, name == only);
}

}  // namespace

bool PlayerController::IsStunned() const { return GetAnimator().GetBool(kIsStunned); }

void PlayerController::SimpleAttack() {
  if (IsStunned()) return;
  Animator& animator = GetAnimator();
  auto& hand = The<HandWeaponScript>();
  if (hand.melee && !animator.GetBool(kIsRunning) && !dialogueIsActive) {
    BusyWith(animator, kIsAttacking);
    animator.Play(animator.GetBool(kTwoHand) ? kTwoHandAttack : kAttack);
    // `block` has to follow the animator's flag, which was just cleared. If it stayed true, the
    // next Block would end a block instead of starting one.
    block = false;
  }
  if (!hand.melee && The<Inventory>().hasArrows) {
    animator.SetBool(kIsDrawingArrow, true);
    animator.Play(kBowAttack);
    // The arrow stays in the hand until BowSimpleDamage lets it fly or DropHands puts it away.
    hand.DrawArrow();
  }
}

void PlayerController::HugeAttack() {
  if (IsStunned()) return;
  Animator& animator = GetAnimator();
  const auto& hand = The<HandWeaponScript>();
  if (animator.GetBool(kIsRunning) || currentStamina < kPowerAttackCost || dialogueIsActive || !hand.melee ||
      hand.spell)
    return;
  // This must come before BusyWith, which raises the flag it tests. A first call takes 60 stamina
  // down to 35, and another during the same swing leaves it at 35.
  if (!animator.GetBool(kIsHugeAttacking)) currentStamina -= kPowerAttackCost;
  BusyWith(animator, kIsHugeAttacking);
  animator.Play(animator.GetBool(kTwoHand) ? kTwoHandHugeAttack : kHugeAttack);
  block = false;
}

// Despite its name it ends both kinds of blow and returns the hands to rest.
void PlayerController::SetIsAttacking() {
  GetAnimator().SetBool(kIsAttacking, false);
  GetAnimator().SetBool(kIsHugeAttacking, false);
  GetAnimator().Play(kIdle);
}

// An arrow whose draw was broken off would never fly, so it goes too.
void PlayerController::DropHands() {
  BusyWith(GetAnimator(), {});
  The<HandWeaponScript>().PutArrowAway();
}

void PlayerController::CancelAttack() {
  DropHands();
  block = false;
}

void PlayerController::Block() {
  if (IsStunned()) return;
  Animator& animator = GetAnimator();
  // The same call raises and lowers the guard. Lowering is tested before the other conditions, so
  // it works even when stamina has fallen below the limit.
  if (block) return EndBlock();
  if (animator.GetBool(kIsRunning) || currentStamina < kStaminaToBlock || dialogueIsActive || isCrouched)
    return;
  // Breaks off a swing or a draw, arrow included. It also clears `block`, so that is set to true
  // only at the end.
  CancelAttack();
  The<HandWeaponScript>().PoseShield(true);
  BusyWith(animator, kIsBlocking);
  animator.Play(kBlock);
  block = true;
}

void PlayerController::EndBlock() {
  The<HandWeaponScript>().PoseShield(false);
  block = false;
  GetAnimator().SetBool(kIsBlocking, false);
}

void PlayerController::Stealth() {
  // Only a robber may go down, but whoever is already crouched may rise.
  if (IsStunned() || IsDead() || (!isCrouched && The<GameManager>().playerClass != PlayerClass::Robber))
    return;
  isCrouched = !isCrouched;
  ApplyCrouch();
}

// Goes from the other stance to the one that `isCrouched` says.
void PlayerController::ApplyCrouch() {
  // These objects are shifted by a step relative to where they are, so this must run exactly once
  // per change of `isCrouched`; a second run would shift them again. The box and the camera below
  // get absolute values.
  std::vector<ObjectHandle> followers = GetScene().FindTagged(tag::kRayStart);
  followers.push_back(Find(object_name::kMusic));
  for (const ObjectHandle& follower : followers) {
    follower->SetPosition(follower->Position() + follower->Up() * (isCrouched ? -kCrouchDrop : kCrouchDrop));
  }
  The<GUIController>().stealtBar->SetActive(isCrouched);

  const Posture posture = isCrouched ? kCrouching : kStanding;
  BoxCollider& body = *Get<BoxCollider>();
  body.Resize({body.Size().x, posture.height, body.Size().z},
              {body.Center().x, posture.center, body.Center().z});
  main->Object().SetLocalPosition(
      {CameraMovement::kStandingPlace.x, posture.eyes, CameraMovement::kStandingPlace.z});
  speed = isCrouched ? stableCrouchingSpeed : StandingSpeed();

  Animator& animator = GetAnimator();
  animator.SetBool(kIsCrouching, isCrouched);
  // Going down frees the hands of whatever they were doing; rising ends the crouched run, which
  // has no meaning upright.
  isCrouched ? BusyWith(animator, {}) : animator.SetBool(kIsCrouchRunning, false);
  PlayRest();
}

float PlayerController::StandingSpeed() const {
  // With no armor worn the player moves at the light speed.
  const Handle<Item> worn = The<Inventory>().armorImage->item;
  return worn && worn->weaponType == WeaponType::HardArmor ? stableHardSpeed : stableLightSpeed;
}

}  // namespace valley
