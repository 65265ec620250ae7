#include "engine/animation/animator.h"
#include "game/core/audio_manager.h"
#include "game/player/player_controller.h"
#include "names/clips.h"

namespace valley {
namespace {

constexpr int kStaminaToHoldBlock = 10;

}  // namespace

void PlayerController::Movement() {
  const float delta = GetTime().Delta();
  const Quat rotation = glm::normalize(Yaw(lookAxis.x * mouseSensitivity * delta) * Object().Rotation());
  Object().Place(Position() + rotation * Normalized({runAxis.x, 0, runAxis.y}) * speed * delta, rotation);
}

void PlayerController::AnimatorPlayer() {
  using namespace clip;
  Animator& animator = GetAnimator();
  const auto& sounds = The<AudioManager>();
  AudioSource& audio = SelfAudio();
  if (currentStamina < kStaminaToHoldBlock) EndBlock();

  if (runAxis == Vec2(0)) {
    animator.SetBool(kIsRunning, false);
    if (block || animator.GetBool(kIsAttacking) || animator.GetBool(kIsHugeAttacking) ||
        animator.GetBool(kIsDrawingArrow))
      return;
    PlayIdle();
    animator.SetBool(kIsCrouchRunning, false);
    // A bow draw sounds on while he stands; once it has ended, standing clears it as it clears any other
    // sound, or his steps would never come back after a shot.
    if (audio.Clip() != sounds.archerySound || !audio.IsPlaying()) audio.SetClip(nullptr);
    audio.loop = false;
  } else if (!dialogueIsActive) {
    animator.SetBool(isCrouched ? kIsCrouchRunning : kIsRunning, true);
    animator.Play(isCrouched ? kCrouchingRun : animator.GetBool(kTwoHand) ? kTwoHandRun : kRun);
    CancelAttack();
    // Steps take over only from silence or from the other stride's steps: after a blow or a shot they stay
    // silent until standing still clears that sound, even once it has ended.
    const SoundRef& steps = isCrouched ? sounds.crouchingSound : sounds.runningSound;
    const SoundRef& otherSteps = isCrouched ? sounds.runningSound : sounds.crouchingSound;
    if (!audio.Clip() || audio.Clip() == otherSteps) audio.PlayLooping(steps);
  }
}

void PlayerController::PlayIdle() {
  Animator& animator = GetAnimator();
  animator.Play(isCrouched                         ? clip::kCrouchingIdle
                : animator.GetBool(clip::kTwoHand) ? clip::kTwoHandIdle
                                                   : clip::kIdle);
}

void PlayerController::PlayRest() { GetAnimator().Play(isCrouched ? clip::kCrouchingIdle : clip::kIdle); }

void PlayerController::StandStill(Stride stride) {
  PlayRest();
  DropHands();
  GetAnimator().SetBool(clip::kIsRunning, false);
  if (stride == Stride::Ends) GetAnimator().SetBool(clip::kIsCrouchRunning, false);
  SelfAudio().SetClip(nullptr);
}

}  // namespace valley
