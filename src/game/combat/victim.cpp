/*
 * Gives villagers, warriors, summons, animals and the player one set of blows. Of matches a root's
 * tag and brain to a kind, and the Victim it returns points at that brain's health, block and
 * experience, so Hurt and DropBlock change the brain itself and a Victim is of use only while its
 * object lives. Attackers take the victims of a struck root from AllOf, call Hurt, and after it
 * CreditIfKilled, which looks at the health that is left.
 */
#include "game/combat/victim.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/decline_animation_script.h"
#include "game/characters/guard_ai.h"
#include "game/characters/sides.h"
#include "game/combat/armor.h"
#include "game/combat/summoned_ai.h"
#include "game/player/player_controller.h"
#include "game/wildlife/animal_ai.h"
#include "names/clips.h"

namespace valley {
namespace {

using enum Victim::Kind;
using namespace clip;

constexpr Victim::Kind kKinds[] = {Villager, Warrior, SideSummon, OwnSummon, Animal, Player};
constexpr int kBlockedBlowCost = 10;

// False if he is not blocking, or has too little left.
bool PayForBlock(PlayerController& player) {
  // Stamina of exactly 10 still pays and leaves 0; with 9 the block fails and nothing is taken.
  const bool pays = player.block && player.currentStamina >= kBlockedBlowCost;
  if (pays) player.currentStamina -= kBlockedBlowCost;
  return pays;
}

}  // namespace

std::optional<Victim> Victim::Of(SceneObject& root, Kind kind) {
  const Tag side = root.GetTag();
  switch (kind) {
    case Villager:
      // The traitor passes for a villager under any tag, so his CivilianAI's health counts even
      // while the SummonedAI drives him.
      if (!IsVillagerTag(side) && !IsTraitor(root)) break;
      if (const auto it = root.Get<CivilianAI>())
        return Victim(root, kind, it->currentHP, nullptr, &it->experience);
      break;
    case Warrior:
      if (!IsWarriorTag(side)) break;
      if (const auto it = root.Get<GuardAI>())
        return Victim(root, kind, it->currentHP, &it->block, &it->experience);
      break;
    case SideSummon:
    case OwnSummon:
      // The brain is the same for both; the tag tells a mage's summon from the player's.
      if (kind == SideSummon ? !IsWarriorTag(side) : side != tag::kSummoned) break;
      if (const auto it = root.Get<SummonedAI>())
        return Victim(root, kind, it->currentHP, &it->block, nullptr);
      break;
    case Animal:
      // No tag is asked for: the brain is enough, as it is for the player.
      if (const auto it = root.Get<AnimalAI>())
        return Victim(root, kind, it->currentHP, nullptr, &it->experience);
      break;
    case Player:
      if (const auto it = root.Get<PlayerController>())
        return Victim(root, kind, it->currentHealth, &it->block, nullptr);
      break;
  }
  return std::nullopt;
}

std::vector<Victim> Victim::AllOf(SceneObject& root) {
  std::vector<Victim> all;
  for (const Kind kind : kKinds) {
    if (const std::optional<Victim> victim = Of(root, kind)) all.push_back(*victim);
  }
  return all;
}

void Victim::Hurt(int damage, int times) const {
  // Armor is applied before the factor: if it turns 10 into 8, a threefold blow takes 24.
  if (Is(Warrior)) damage = AfterArmor(damage, root_->Get<GuardAI>()->armor);
  if (Is(Player)) {
    PlayerController& player = *root_->Get<PlayerController>();
    damage = AfterArmor(damage, player.armor);
    player.StartRoutine(&PlayerController::DamageScreenAppear);
  }
  *health_ -= times * damage;
}

void Victim::CreditIfKilled() const {
  // Summons and the player have no experience to give, so their deaths credit nothing.
  if (!IsAlive() && experience_) root_->GetScene().The<PlayerController>().CreditKill(*experience_);
}

bool Victim::TakesOnBlock(Blow blow) const {
  if (blow == Blow::Power) return false;
  return Is(Player) ? PayForBlock(*root_->Get<PlayerController>()) : IsBlocking();
}

int Victim::PowerFactor(Blow blow, Striker striker) const {
  // Summons take a power blow from another summon as a plain one.
  if (blow == Blow::Plain || (striker == Striker::Summon && IsSummon())) return 1;
  return kPowerFactor;
}

bool Victim::IsWithin(float reach, Vec3 striker) const {
  return Distance(striker, root_->Position()) <= reach;
}

void Victim::Stagger() const {
  if (Is(Animal)) return;
  Animator& animator = *root_->Get<Animator>();
  for (const ClipBool name : {kIsAttacking, kIsHugeAttacking, kIsBlocking, kIsDrawingArrow, kIsRunning}) {
    animator.SetBool(name, false);
  }
  animator.speed = 1;  // a warrior holds his block by stopping his clip
  root_->Get<AudioSource>()->SetClip(nullptr);
  DropBlock();
}

void Victim::Interrupt() const {
  if (!Is(Warrior) && !IsSummon()) return;
  for (const ClipBool name : {kIsAttacking, kIsHugeAttacking, kIsBlocking})
    root_->Get<Animator>()->SetBool(name, false);
}

void Victim::Overpower() const {
  Stun();
  DropBlock();
  if (Is(Villager)) root_->Get<AudioSource>()->SetClip(nullptr);
  if (Is(Warrior)) root_->Get<GuardAI>()->StopRoutines(&GuardAI::TimeForBlock);
  // Left running, the timer would lower a block raised after this one.
  if (Is(SideSummon)) root_->Get<SummonedAI>()->StopRoutines(&SummonedAI::CancelBlock);
  if (Is(Warrior) || Is(SideSummon)) {
    root_->Get<Animator>()->SetBool(kIsBlocking, false);
    root_->Get<Animator>()->speed = 1;
  }
}

void Victim::DropBlock() const {
  if (block_) *block_ = false;
}

void Victim::Stun() const {
  // The dead are left out, so a blow that has just killed plays no stun.
  if (IsAlive() && !Is(Animal)) root_->Get<DeclineAnimationScript>()->StunAnimation();
}

bool HasFallen(SceneObject& root) {
  // One dead kind is enough, and a root with no brain at all has not fallen.
  return std::ranges::any_of(kKinds, [&](Victim::Kind kind) {
    const std::optional<Victim> victim = Victim::Of(root, kind);
    return victim && !victim->IsAlive();
  });
}

}  // namespace valley
