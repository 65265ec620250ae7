// What a warrior's blow does at the moment its clip strikes.
#include "game/characters/guard_ai.h"
#include "game/combat/armor_practice.h"
#include "game/combat/fighting.h"
#include "game/combat/victim.h"
#include "game/core/audio_manager.h"

namespace valley {
namespace {

using enum Victim::Kind;

constexpr float kReach = 4, kPlainReachForVillagers = 3;

// A mage's summon passes for a warrior.
bool IsOfKind(SceneObject& character, Victim::Kind kind) {
  if (kind != Warrior && kind != SideSummon) return Victim::Of(character, kind).has_value();
  return Victim::Of(character, Warrior) || Victim::Of(character, SideSummon);
}

}  // namespace

// Whoever stands in the way takes the blow, even a friend, provided that he is of the target's kind.
std::optional<Victim> GuardAI::VictimAhead() const {
  const std::optional<RayHit> hit = objectToAttack ? CastBlow(Object()) : std::nullopt;
  if (!hit) return std::nullopt;
  for (const Victim::Kind kind : {Player, Villager, Warrior, SideSummon, OwnSummon}) {
    const std::optional<Victim> victim = Victim::Of(hit->collider->Root(), kind);
    if (victim && IsOfKind(*objectToAttack, kind)) return victim;
  }
  return std::nullopt;
}

bool GuardAI::Reaches(const Victim& victim, float reach) const {
  return victim.IsAlive() && victim.IsWithin(reach, Position());
}

void GuardAI::Damage() {
  const std::optional<Victim> victim = VictimAhead();
  if (!victim) return;
  const auto& sounds = The<AudioManager>();
  if (victim->TakesOnBlock(Blow::Plain)) {
    selfAudio->PlayOnce(sounds.blockSound);
  } else if (Reaches(*victim, victim->Is(Villager) ? kPlainReachForVillagers : kReach)) {
    victim->Hurt(damage);
    selfAudio->PlayOnce(twoHand ? sounds.twoHandHit : sounds.attackSound);
  }
  if (victim->Is(Player)) PractiseArmor(GetScene());
}

// No block stops it.
void GuardAI::HugeDamage() {
  const std::optional<Victim> victim = VictimAhead();
  if (!victim || !Reaches(*victim, kReach)) return;
  const auto& sounds = The<AudioManager>();
  const SoundRef& sound = twoHand ? sounds.twoHandHugeHit : sounds.hugeAttackSound;
  selfAudio->PlayOnce(sound);  // a second power blow in a row is heard again
  if (victim->Is(Player)) PractiseArmor(GetScene());
  victim->Stagger();
  victim->Hurt(damage, victim->PowerFactor(Blow::Power));
  victim->Stun();
}

}  // namespace valley
