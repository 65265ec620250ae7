/*
 * Gives each animation name one constant, so that rules and rigs cannot drift apart through a
 * misspelt string. The names come in three types: ClipState for states, ClipBool for flags and
 * ClipEvent for events. The text in the braces is the name itself, so a change to it has to be
 * matched wherever the same name is written out as plain text.
 */
#pragma once

#include "engine/animation/rig.h"

// What the rules and the figures' rigs call things.
namespace valley::clip {

inline constexpr ClipState kIdle{"Idle"};
inline constexpr ClipState kWalk{"Walk"};
inline constexpr ClipState kRun{"Run"};
inline constexpr ClipState kAttack{"Attack"};
inline constexpr ClipState kHugeAttack{"HugeAttack"};
inline constexpr ClipState kBlock{"Block"};
inline constexpr ClipState kSummonedBlock{"SummonedBlock"};
inline constexpr ClipState kBowAttack{"BowAttack"};
inline constexpr ClipState kStun{"Stun"};
inline constexpr ClipState kDeath{"Death"};
inline constexpr ClipState kDead{"Dead"};
inline constexpr ClipState kPickaxe{"Pickaxe"};
inline constexpr ClipState kHammer{"Hammer"};
inline constexpr ClipState kCrouchingIdle{"CrouchingIdle"};
inline constexpr ClipState kCrouchingRun{"CrouchingRun"};
// The two-handed names have a space after the prefix, unlike CrouchingIdle, so the text cannot be
// derived from the constant's name.
inline constexpr ClipState kTwoHandIdle{"TwoHand Idle"};
inline constexpr ClipState kTwoHandRun{"TwoHand Run"};
inline constexpr ClipState kTwoHandAttack{"TwoHand Attack"};
inline constexpr ClipState kTwoHandHugeAttack{"TwoHand HugeAttack"};

inline constexpr ClipBool kIsWalking{"IsWalking"};
inline constexpr ClipBool kIsRunning{"IsRunning"};
inline constexpr ClipBool kIsStaying{"IsStaying"};
inline constexpr ClipBool kIsAttacking{"IsAttacking"};
inline constexpr ClipBool kIsHugeAttacking{"IsHugeAttacking"};
inline constexpr ClipBool kIsBlocking{"IsBlocking"};
inline constexpr ClipBool kIsDrawingArrow{"IsDrawingArrow"};
inline constexpr ClipBool kIsStunned{"IsStunned"};
inline constexpr ClipBool kIsDead{"IsDead"};
inline constexpr ClipBool kIsSummoned{"IsSummoned"};
inline constexpr ClipBool kIsCrouching{"IsCrouching"};
inline constexpr ClipBool kIsCrouchRunning{"IsCrouchRunning"};
inline constexpr ClipBool kIsPickaxing{"IsPickaxing"};
inline constexpr ClipBool kIsHammering{"IsHammering"};
// The one flag without "Is" in front; its text is also the prefix of the two-handed states.
inline constexpr ClipBool kTwoHand{"TwoHand"};

// Events have a type of their own, so kDamage is neither a state nor a flag.
inline constexpr ClipEvent kDamage{"Damage"};
inline constexpr ClipEvent kHugeDamage{"HugeDamage"};
inline constexpr ClipEvent kBowSimpleDamage{"BowSimpleDamage"};
inline constexpr ClipEvent kSpawnSpell{"SpawnSpell"};
inline constexpr ClipEvent kSetIsAttacking{"SetIsAttacking"};
inline constexpr ClipEvent kPauseBlock{"PauseBlock"};
inline constexpr ClipEvent kCancelBlock{"CancelBlock"};
inline constexpr ClipEvent kDeclineStunAfterAnimationEnd{"DeclineStunAfterAnimationEnd"};

}  // namespace valley::clip
