#pragma once

#include <optional>

#include "engine/animation/rig.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "names/layers.h"

// What warriors and summons do alike.
namespace valley {

class Animator;

inline constexpr float kMeleeRange = 2.2f;  // nearer than this a fighter stops chasing
inline constexpr float kAttackRange = 2;    // and nearer than this he starts an attack
inline constexpr float kShootingRange = 8;
inline constexpr float kBlockSeconds = 2;
inline constexpr float kFallenSeconds = 1;  // this far into the clip of a death, the body lies

struct BodyBox {
  Vec3 size, center;
};
// Warriors with a bow or a staff fall to their left, all other fighters backward.
inline constexpr BodyBox kFallenLeft{{2.15f, 0.2f, 1.54f}, {-0.68f, 0.06f, -0.2f}};
inline constexpr BodyBox kFallenBack{{1.88f, 0.6f, 2.11f}, {-0.22f, 0.33f, -1.33f}};

// A fighter's rays pass through shields and most arrows, and over the dead: a body at a fighter's feet would
// otherwise take every blow meant for the one beyond it, and shelter him from arrows that fly through it.
inline constexpr RayFilter kFighterRays{LayerMask::AllBut(
    {layer::kSelfIgnore, layer::kArrow, layer::kArrowPlayer, layer::kArrowGuard, layer::kCorpse})};
// A warrior aims past the arrows of summons too,
inline constexpr RayFilter kSightRays{
    LayerMask::AllBut({layer::kSelfIgnore, layer::kArrow, layer::kArrowPlayer, layer::kArrowGuard,
                       layer::kSummonedArrow, layer::kCorpse})};
// and closes in past the senses of everyone about.
inline constexpr RayFilter kApproachRays{
    LayerMask::AllBut({layer::kSelfIgnore, layer::kArrow, layer::kArrowPlayer, layer::kArrowGuard,
                       layer::kSummonedArrow, layer::kTriggerFraction, layer::kCorpse})};
// A summon sizes up what is before it with the layers that rays see by default, the dead still excepted.
inline constexpr RayFilter kSizingUpRays{LayerMask::AllBut({layer::kIgnoreRays, layer::kCorpse})};

// Straight ahead, at the height of the knees.
std::optional<RayHit> CastBlow(const SceneObject& fighter, const RayFilter& filter = kFighterRays);
// Towards the target. These two go lower while the player crouches, whoever the target is.
std::optional<RayHit> CastApproach(const SceneObject& fighter, const SceneObject& target,
                                   const RayFilter& filter = kFighterRays);
std::optional<RayHit> CastLineOfFire(const SceneObject& shooter, const SceneObject& target,
                                     const RayFilter& filter = kFighterRays);

// A spot to shoot from: 7 units to the target's left, right, front or back, whichever is clear first.
Vec3 FindPosition(const SceneObject& target);
void RotateTowards(SceneObject& fighter, const SceneObject& target);

enum class MeleeMove { PowerAttack, Block, Attack };
// Two, two and seven times in eleven.
MeleeMove RollMeleeMove(Random& random);
// Raises the move's bool, lowers those of the other two, and plays it.
void PlayMeleeMove(Animator& animator, MeleeMove move, ClipState blockState);

void StartRunningSound(const SceneObject& character);
// Leaves any other sound alone.
void StopRunningSound(const SceneObject& character);

}  // namespace valley
