#include "game/combat/alarm.h"

#include "engine/physics/physics.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/guard_ai.h"
#include "game/characters/sides.h"
#include "game/combat/victim.h"
#include "game/core/game_manager.h"
#include "game/player/player_controller.h"
#include "game/quests/quest_manager.h"
#include "names/objects.h"

namespace valley {
namespace {

using namespace object_name;

constexpr float kEyeHeight = 1.2f;

// The ray runs beside the line from feet to feet, so a body that is already lying is overlooked.
std::optional<RayHit> Glance(const SceneObject& witness, const SceneObject& victim) {
  const Vec3 eye = witness.Position() + witness.Up() * kEyeHeight;
  return witness.GetScene().GetPhysics().Raycast({eye, victim.Position() - witness.Position()});
}

// Whom the victim's cry concerns. The village answers a fireball only if it struck the victim himself, and
// not something that he holds.
Tag SideOf(const Collider& struck, Means means) {
  const Tag side = struck.Root().GetTag();
  return means == Means::Fireball && IsVillageSide(side) ? struck.Object().GetTag() : side;
}

bool Defends(const GuardAI& warrior, Tag side) {
  const Tag defenders = IsVillageSide(side) ? tag::kVillageGuard : side;
  return IsWarriorTag(defenders) && warrior.Object().HasTag(defenders);
}

template <class Brain>
std::vector<Handle<Brain>> LivingNear(const SceneObject& center) {
  std::vector<Handle<Brain>> near;
  center.GetScene().ForEach<Brain>([&](Brain& brain) {
    if (brain.IsLiving() && Distance(brain.Position(), center.Position()) <= kWitnessRadius)
      near.push_back(brain);
  });
  return near;
}

// A hit by the player, and what the victim's side learns of it.
struct Deed {
  SceneObject& victim;
  Tag side;
  Means means;
  SceneObject& player;

  // A missile's living victim is heard only by those whose glance meets something, with these exceptions.
  bool IsHeardBy(const SceneObject& witness, bool isVillager) const {
    const bool ofOtherTrade = IsVillageSide(side) && isVillager != IsVillagerTag(side);
    const bool isTraitor = side == tag::kBandit && IsTraitor(victim);
    return means == Means::Blow || (means == Means::Fireball && ofOtherTrade) || isTraitor ||
           Glance(witness, victim);
  }

  bool IsKnownTo(const SceneObject& witness, bool isVillager) const {
    return HasFallen(victim) ? Witnesses(witness, victim) : IsHeardBy(witness, isVillager);
  }

  void RaiseWarriors() const {
    for (const Handle<GuardAI>& warrior : LivingNear<GuardAI>(victim)) {
      if (!Defends(*warrior, side) || !IsKnownTo(warrior->Object(), false)) continue;
      const OldEnemy old = means == Means::Blow ? OldEnemy::Forgotten : OldEnemy::Kept;
      warrior->Alert(player, {.old = old, .player = Noticed::Always});
      warrior->CallNear();
    }
  }

  void RaiseVillagers() const {
    if (!IsVillageSide(side)) return;
    for (const Handle<CivilianAI>& villager : LivingNear<CivilianAI>(victim)) {
      if (!IsKnownTo(villager->Object(), true)) continue;
      villager->Frighten(player);
      villager->CallNear();
    }
  }
};

}  // namespace

bool Witnesses(const SceneObject& witness, const SceneObject& victim) {
  if (AngleBetween(witness.Forward(), victim.Position() - witness.Position()) > kViewAngle) return false;
  const std::optional<RayHit> hit = Glance(witness, victim);
  return hit && &hit->collider->Root() == &victim;
}

void RaiseWitnesses(const Collider& struck, Means means) {
  SceneObject& victim = struck.Root();
  const Deed deed{victim, SideOf(struck, means), means, victim.GetScene().The<PlayerController>().Object()};
  if (means != Means::Blow) {
    deed.RaiseWarriors();
    deed.RaiseVillagers();
  } else if (victim.Get<GuardAI>() || victim.Get<CivilianAI>()) {  // nobody minds a blow on a summon
    deed.RaiseVillagers();
    deed.RaiseWarriors();
  }
}

// Even one who is already after the player learns nothing of him from another side's quarrel.
void RaiseSide(const Collider& struck, Means means, const SceneObject& missile, SceneObject& shooter) {
  const Tag side = SideOf(struck, means);
  for (const Handle<GuardAI>& warrior : LivingNear<GuardAI>(missile)) {
    if (Defends(*warrior, side)) warrior->Alert(shooter, {.old = OldEnemy::Kept, .player = Noticed::Never});
  }
  if (!IsVillageSide(side)) return;
  for (const Handle<CivilianAI>& villager : LivingNear<CivilianAI>(missile)) villager->Frighten(shooter);
}

void Provoke(Scene& scene, Tag side) {
  auto& game = scene.The<GameManager>();
  game.villageAttackedByPlayer |= IsVillageSide(side);
  game.republicanAttackedByPlayer |= side == tag::kRepublican;
  game.royalistAttackedByPlayer |= side == tag::kRoyalist;
}

void ProvokeSideOf(const SceneObject& victim) {
  if (IsTraitor(victim)) return;
  if (!victim.HasTag(tag::kRoyalist) || !IsFairGame(victim)) Provoke(victim.GetScene(), victim.GetTag());
  // The royalists count him as theirs even after he has changed sides.
  if (victim.Name() == kStrangeRoyalist && !IsFairGame(victim)) Provoke(victim.GetScene(), tag::kRoyalist);
}

bool IsQuestRoyalist(const SceneObject& character) {
  const std::string& name = character.Name();
  return name == kPatrolRoyalist1 || name == kPatrolRoyalist2 || name == kStrangeRoyalist;
}

bool IsFairGame(const SceneObject& character) {
  if (character.Name() != kStrangeRoyalist) return IsQuestRoyalist(character);
  return character.GetScene().The<QuestManager>().headOfRoyalistsQuest.HasReached(spy_stage::kReported);
}

}  // namespace valley
