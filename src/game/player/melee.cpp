// What the player's blows do, at the moment when they land.
#include "engine/animation/animator.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/guard_ai.h"
#include "game/characters/sides.h"
#include "game/combat/alarm.h"
#include "game/combat/summoned_ai.h"
#include "game/combat/victim.h"
#include "game/core/audio_manager.h"
#include "game/items/hand_weapon_script.h"
#include "game/player/player_controller.h"
#include "game/skills/skill_manager.h"
#include "names/clips.h"

namespace valley {
namespace {

using enum Victim::Kind;

constexpr float kReach = 2.5f;

// Holds pointers to members, so the table can be constant while the sounds themselves are read
// from the audio manager at the moment of the blow.
struct Armament {
  Stat trains;
  SoundRef AudioManager::*plainSound;
  SoundRef AudioManager::*powerSound;
};
constexpr Armament kFists{Stat::OneHand, &AudioManager::withoutWeaponHit,
                          &AudioManager::withoutWeaponHugeHit};
constexpr Armament kOneHanded{Stat::OneHand, &AudioManager::attackSound, &AudioManager::hugeAttackSound};
constexpr Armament kTwoHanded{Stat::TwoHand, &AudioManager::twoHandHit, &AudioManager::twoHandHugeHit};

// Null means a weapon that is neither one-handed nor two-handed. No weapon at all counts as fists,
// which train the one-hand skill.
const Armament* ArmamentOf(const Handle<Item>& weapon) {
  if (!weapon) return &kFists;
  if (weapon->weaponType == WeaponType::OneHand) return &kOneHanded;
  return weapon->weaponType == WeaponType::TwoHand ? &kTwoHanded : nullptr;
}

}  // namespace

void PlayerController::Damage() {
  if (!The<HandWeaponScript>().spell) Strike(Blow::Plain);
}

void PlayerController::HugeDamage() { Strike(Blow::Power); }

void PlayerController::Strike(Blow blow) {
  const std::optional<RayHit> hit = CastCrosshair(CrosshairRay::Panel);
  if (!hit) return;
  const Collider& struck = *hit->collider;
  const bool isPerson =
      struck.FindUpward<CivilianAI>() || struck.FindUpward<GuardAI>() || struck.FindUpward<SummonedAI>();
  // A plain punch with no weapon is silent against things; a power blow is heard even from bare
  // fists.
  const bool makesNoise = blow == Blow::Power || The<HandWeaponScript>().weapon;
  if (!isPerson && makesNoise && Distance(hit->point, Position()) <= kReach)
    SelfAudio().PlayOnce(The<AudioManager>().missSound);
  // Here the reach runs to the struck object's position, not to the point hit. A wall hit 2 away
  // whose position lies 4 away makes the sound above, but the blow ends here.
  if (Distance(struck.Position(), Position()) > kReach) return;

  for (const Victim& victim : Victim::AllOf(struck.Root())) {
    if (!victim.IsAlive()) continue;
    // The answer decides both the sound and whether Land runs. A blocked blow still trains the
    // skill and can still raise witnesses.
    const bool isBlocked = victim.TakesOnBlock(blow);
    SoundAndPractise(blow, isBlocked);
    if (!isBlocked) Land(blow, victim);
    if (!IsFairGame(victim.Object())) RaiseWitnesses(struck, Means::Blow);
  }
}

void PlayerController::SoundAndPractise(Blow blow, bool isBlocked) {
  const auto& sounds = The<AudioManager>();
  const Armament* armament = ArmamentOf(The<HandWeaponScript>().weapon);
  // Stays in use when the weapon has no armament: the clip already set on the source is played,
  // and no skill is trained.
  SoundRef sound = SelfAudio().Clip();
  if (armament) {
    The<SkillManager>().Practise(armament->trains);
    sound = sounds.*(blow == Blow::Plain ? armament->plainSound : armament->powerSound);
  }
  SelfAudio().PlayOnce(isBlocked ? sounds.blockSound : sound);
}

void PlayerController::Land(Blow blow, const Victim& victim) {
  // There is no sneaking up on one's own summon: a plain blow is held back, and a power blow is no stronger.
  if (victim.Is(OwnSummon) && blow == Blow::Plain && IsSneaking()) return;
  // Taken before AlertSurvivor, which may set isDetected and so end the sneaking. With the default
  // stealth factor of 2, a power factor of 3 makes 6.
  const int sneakFactor = victim.Is(OwnSummon) ? 1 : SneakFactor();
  victim.Hurt(The<HandWeaponScript>().weaponDamage, sneakFactor * victim.PowerFactor(blow));
  blow == Blow::Power ? victim.Overpower() : victim.Interrupt();
  // Asked again after the damage, so that only those who outlive the blow are alerted.
  if (victim.IsAlive()) AlertSurvivor(blow, victim);
  victim.CreditIfKilled();
  ProvokeSideOf(victim.Object());
}

void PlayerController::AlertSurvivor(Blow blow, const Victim& victim) {
  SceneObject& root = victim.Object();
  // He is known at once, but counts the villager among his enemies only once it sees him.
  if (victim.Is(Villager) && !IsTraitor(root))
    root.Get<CivilianAI>()->Frighten(Object(),
                                     {.player = Noticed::Always, .counted = Fright::Counted::OnSight});
  if (victim.Is(Warrior)) root.Get<GuardAI>()->Alert(Object(), {.player = Noticed::Always});
  if (victim.Is(SideSummon)) {
    SummonedAI& summon = *root.Get<SummonedAI>();
    isDetected = true;
    summon.objectToAttack = Object();
    // A plain blow leaves the flag as it was, so it cannot undo an earlier alarm.
    summon.isAlerted |= blow == Blow::Power;
  }
}

}  // namespace valley
