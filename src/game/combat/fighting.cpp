/*
 * Casts the rays with which fighters probe what is before them, and picks their shooting spots,
 * melee moves and running sound. These are free functions without state of their own: what they
 * need comes from the fighter, the target and the scene's single player and audio manager.
 */
#include "game/combat/fighting.h"

#include "engine/animation/animator.h"
#include "game/core/audio_manager.h"
#include "game/player/player_controller.h"
#include "names/clips.h"
#include "names/objects.h"

namespace valley {
namespace {

constexpr float kBlowHeight = 0.5f;
constexpr float kApproachHeight = 1, kLowApproachHeight = 0.4f;
constexpr float kAimHeight = 1.5f;
constexpr float kFlankDistance = 7;

bool PlayerCrouches(const Scene& scene) { return scene.The<PlayerController>().isCrouched; }

std::optional<RayHit> CastFrom(const SceneObject& fighter, float height, Vec3 direction,
                               const RayFilter& filter) {
  return fighter.GetScene().GetPhysics().Raycast({fighter.Position() + fighter.Up() * height, direction},
                                                 filter);
}

}  // namespace

std::optional<RayHit> CastBlow(const SceneObject& fighter, const RayFilter& filter) {
  return CastFrom(fighter, kBlowHeight, fighter.Forward(), filter);
}

std::optional<RayHit> CastApproach(const SceneObject& fighter, const SceneObject& target,
                                   const RayFilter& filter) {
  const float height = PlayerCrouches(fighter.GetScene()) ? kLowApproachHeight : kApproachHeight;
  // The direction runs from position to position, so the ray keeps beside that line instead of
  // dipping to the target's feet.
  return CastFrom(fighter, height, target.Position() - fighter.Position(), filter);
}

std::optional<RayHit> CastLineOfFire(const SceneObject& shooter, const SceneObject& target,
                                     const RayFilter& filter) {
  const Scene& scene = shooter.GetScene();
  // The shooter must have a child of this name, since the ray starts there.
  const Vec3 from = shooter.FindChild(object_name::kRayStart)->Position();
  const Vec3 to = target.Position() + target.Up() * (PlayerCrouches(scene) ? 0 : kAimHeight);
  return scene.GetPhysics().Raycast({from, to - from}, filter);
}

Vec3 FindPosition(const SceneObject& target) {
  for (const Vec3 side : {-target.Right(), target.Right(), target.Forward(), -target.Forward()}) {
    if (!CastFrom(target, 0, side, {.maxDistance = kFlankDistance}))
      return target.Position() + side * kFlankDistance;
  }
  // With something within 7 units on all four sides, the answer is the target's own position, so
  // callers always get a destination.
  return target.Position();
}

void RotateTowards(SceneObject& fighter, const SceneObject& target) {
  // Height counts too: a target above or below tilts the fighter.
  const Quat facing = LookRotation(target.Position() - fighter.Position());
  if (facing != fighter.Rotation()) fighter.SetRotation(facing);
}

MeleeMove RollMeleeMove(Random& random) {
  // Both bounds can come up: 0 and 1 give a power attack, 2 and 3 a block, 4 to 10 an attack.
  const int roll = random.Int(0, 10);
  return roll <= 1 ? MeleeMove::PowerAttack : roll <= 3 ? MeleeMove::Block : MeleeMove::Attack;
}

void PlayMeleeMove(Animator& animator, MeleeMove move, ClipState blockState) {
  using enum MeleeMove;
  // All three bools are written each time, so none is left over from the move before.
  animator.SetBool(clip::kIsAttacking, move == Attack);
  animator.SetBool(clip::kIsHugeAttacking, move == PowerAttack);
  animator.SetBool(clip::kIsBlocking, move == Block);
  animator.Play(move == Attack ? clip::kAttack : move == PowerAttack ? clip::kHugeAttack : blockState);
}

void StartRunningSound(const SceneObject& character) {
  character.Get<AudioSource>()->PlayLooping(character.GetScene().The<AudioManager>().runningSound);
}

void StopRunningSound(const SceneObject& character) {
  AudioSource& audio = *character.Get<AudioSource>();
  if (audio.Clip() != character.GetScene().The<AudioManager>().runningSound) return;
  audio.SetClip(nullptr);
  // The flag belongs to the source and not to the clip, so it would otherwise carry over to the
  // next clip set here.
  audio.loop = false;
}

}  // namespace valley
