// A summon's blows and shots. They provoke no side and raise no alarm.
#include "engine/animation/animator.h"
#include "game/combat/armor_practice.h"
#include "game/combat/arrow.h"
#include "game/combat/fighting.h"
#include "game/combat/summoned_ai.h"
#include "game/combat/victim.h"
#include "game/core/audio_manager.h"
#include "names/clips.h"

namespace valley {
namespace {

using enum Victim::Kind;

// In deciding to attack, a summon tells neither a warrior from a mage's summon nor the player from his.
Victim::Kind Roughly(Victim::Kind kind) {
  return kind == SideSummon ? Warrior : kind == OwnSummon ? Player : kind;
}

bool Resembles(const Victim& victim, SceneObject& target) {
  return std::ranges::any_of(Victim::AllOf(target), [&](const Victim& other) {
    return Roughly(other.GetKind()) == Roughly(victim.GetKind());
  });
}

}  // namespace

void SummonedAI::DamageControl() {
  if (isArcher || !isAlerted || !HasEnemy() || block) return;
  const MeleeMove move = RollMeleeMove(GetRandom());
  const std::optional<RayHit> hit = isAttacking ? std::nullopt : CastBlow(Object(), kSizingUpRays);
  const auto isInTheWay = [&](const Victim& victim) {
    return victim.IsAlive() && victim.IsWithin(kAttackRange, Position()) &&
           Resembles(victim, *objectToAttack);
  };
  if (!hit || std::ranges::none_of(Victim::AllOf(hit->collider->Root()), isInTheWay)) return;
  PlayMeleeMove(GetAnimator(), move, clip::kSummonedBlock);
  (move == MeleeMove::Block ? block : isAttacking) = true;
  if (block) StartRoutine(&SummonedAI::CancelBlock);
}

Routine SummonedAI::CancelBlock() {
  co_await Seconds(kBlockSeconds);
  GetAnimator().SetBool(clip::kIsBlocking, false);
  block = false;
}

void SummonedAI::StartAttack() {
  const bool isInRange =
      isArcher ? seeEnemy && DistanceToTarget() <= kShootingRange : DistanceToTarget() <= kMeleeRange;
  if (!HasEnemy() || !isInRange) return;
  GetAnimator().SetBool(clip::kIsAttacking, true);
  isAttacking |= isArcher;
  ShowArrow(true);
}

void SummonedAI::OnClipEvent(ClipEvent event) {
  if (event == clip::kDamage) Strike(&SummonedAI::Damage);
  if (event == clip::kHugeDamage) Strike(&SummonedAI::HugeDamage);
  if (event == clip::kBowSimpleDamage) BowSimpleDamage();
  if (event == clip::kSetIsAttacking) isAttacking = false;
}

// Whoever stands in the way decides whether a blow lands, but it is the target who takes it, provided that
// the two are of one kind. Mostly they are the same.
void SummonedAI::Strike(void (SummonedAI::*blow)(const Victim& struck, const Victim& target)) {
  const std::optional<RayHit> hit = HasEnemy() ? CastBlow(Object()) : std::nullopt;
  if (!hit) return;
  for (const Victim& struck : Victim::AllOf(hit->collider->Root())) {
    const std::optional<Victim> target = Victim::Of(*objectToAttack, struck.GetKind());
    if (!target) continue;
    (this->*blow)(struck, *target);
    if (struck.Is(Player)) PractiseArmor(GetScene());
  }
}

void SummonedAI::Damage(const Victim& struck, const Victim& target) {
  const auto& sounds = The<AudioManager>();
  const bool reaches = struck.IsWithin(kMeleeRange, Position());
  // The player's raised block holds it off even when he cannot pay for it, and he pays at any distance.
  if (reaches && struck.IsAlive() && !struck.IsBlocking()) {
    target.Hurt(damage);
    SelfAudio().PlayOnce(sounds.attackSound);
    if (ServesPlayer()) struck.CreditIfKilled();
  }
  if ((reaches || struck.Is(Player)) && struck.TakesOnBlock(Blow::Plain))
    SelfAudio().PlayOnce(sounds.blockSound);
}

void SummonedAI::HugeDamage(const Victim& struck, const Victim& target) {
  if (!struck.IsAlive() || !struck.IsWithin(kMeleeRange, Position())) return;
  SelfAudio().PlayOnce(The<AudioManager>().hugeAttackSound);  // a second power blow in a row is heard again
  struck.Stagger();
  target.Hurt(damage, target.PowerFactor(Blow::Power, Victim::Striker::Summon));
  target.DropBlock();
  struck.Stun();
  if (ServesPlayer()) struck.CreditIfKilled();
}

void SummonedAI::BowSimpleDamage() {
  Arrow::Shoot(Object(), Position() + kUp, Object().Forward() * Arrow::kSpeed, damage, layer::kSummonedArrow);
  ShowArrow(true);
  GetAnimator().SetBool(clip::kIsAttacking, false);
  isAttacking = false;
}

}  // namespace valley
