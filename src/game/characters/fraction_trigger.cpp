#include "game/characters/fraction_trigger.h"

#include "engine/navigation/nav_agent.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/guard_ai.h"
#include "game/characters/sides.h"
#include "game/core/game_manager.h"

namespace valley {
namespace {

using namespace tag;

constexpr float kReach = 10;
// Nobody turns away from an enemy who is nearer than this.
constexpr float kSwitchDistance = 3.5f, kUndeadSwitchDistance = 3;

// Who fights or flees whom on sight. The player and their summons are a matter of the game's flags.
constexpr struct {
  Tag side;
  std::array<Tag, 6> enemies;
} kHostility[] = {
    {kVillageGuard, {kBandit, kUndead}},
    {kCivilian, {kBandit, kUndead}},
    {kSimplePeople, {kBandit, kUndead}},
    {kRepublican, {kBandit, kUndead, kRoyalist}},
    {kRoyalist, {kBandit, kUndead, kRepublican}},
    {kBandit, {kUndead, kRepublican, kRoyalist, kVillageGuard, kCivilian, kSimplePeople}},
    {kUndead, {kBandit, kRepublican, kRoyalist, kVillageGuard, kCivilian, kSimplePeople}},
};

bool HasSide(Tag side) { return IsWarriorTag(side) || IsVillagerTag(side) || IsPlayerSide(side); }

bool AreFoes(Tag own, Tag other) {
  for (const auto& [side, enemies] : kHostility) {
    if (side == own) return HasSide(other) && std::ranges::find(enemies, other) != enemies.end();
  }
  return false;
}

bool Notices(Tag own, Tag other) {
  return HasSide(other) && other != own && !(IsVillageSide(own) && IsVillageSide(other));
}

// A shield, or an arrow that sticks in someone, comes and goes at other moments than its bearer.
bool IsTrunk(const Collider& collider) { return !collider.Object().Parent(); }

}  // namespace

void FractionTrigger::OnTriggerEnter(Collider& other) {
  const ObjectHandle newcomer = other.Object();
  if (!IsTrunk(other) || !Notices(Root().GetTag(), newcomer->GetTag()) || !IsAlive(*newcomer)) return;
  if (std::ranges::find(objectsInRadius, newcomer) == objectsInRadius.end())
    objectsInRadius.push_back(newcomer);
}

void FractionTrigger::OnTriggerExit(Collider& other) {
  std::erase(objectsInRadius, ObjectHandle(other.Object()));
}

void FractionTrigger::SwitchOff() {
  SetEnabled(false);
  Get<Collider>()->SetEnabled(false);
}

void FractionTrigger::OnFrame() {
  std::erase_if(objectsInRadius, [](const ObjectHandle& listed) { return !listed || !IsAlive(*listed); });
  if (objectsInRadius.empty()) return;
  const auto reactToAll = [this](const auto& brain) {
    if (!brain || !brain->IsLiving()) return;
    for (const ObjectHandle& newcomer : objectsInRadius) React(*brain, *newcomer);
  };
  reactToAll(Root().Get<GuardAI>());
  if (IsVillageSide(Root().GetTag())) reactToAll(Root().Get<CivilianAI>());
}

bool FractionTrigger::IsEnemy(const SceneObject& newcomer, int detection) const {
  if (DistanceTo(newcomer) > kReach) return false;
  const Tag side = Root().GetTag();
  if (!IsPlayerSide(newcomer.GetTag())) return AreFoes(side, newcomer.GetTag());
  const bool seen = detection >= Inhabitant::kFullDetection || The<PlayerController>().isDetected;
  return seen && IsHostileToPlayer(The<GameManager>(), side);
}

bool FractionTrigger::IsMorePressing(const SceneObject& newcomer, const SceneObject& current) const {
  const bool fickle = Root().HasTag(kUndead) && !IsPlayerSide(newcomer.GetTag());
  const float distance = DistanceTo(current);
  return DistanceTo(newcomer) < distance && distance >= (fickle ? kUndeadSwitchDistance : kSwitchDistance);
}

// One who stands upright among enemies cannot be missed.
bool FractionTrigger::IsPlayerExposed() const {
  return !The<PlayerController>().isCrouched && IsHostileToPlayer(The<GameManager>(), Root().GetTag());
}

void FractionTrigger::React(GuardAI& warrior, SceneObject& newcomer) {
  if (IsEnemy(newcomer, warrior.detection)) Target(warrior, newcomer);
  if (!IsPlayerSide(newcomer.GetTag())) return;
  const ObjectHandle player = The<PlayerController>().Object();
  if (IsPlayerExposed() && DistanceTo(*player) <= kReach) warrior.DetectPlayer();
  if (warrior.isAlerted && warrior.objectToAttack == player) warrior.JoinCombatCount();
}

void FractionTrigger::Target(GuardAI& warrior, SceneObject& enemy) {
  const ObjectHandle current = warrior.objectToAttack;
  if (current && !IsMorePressing(enemy, *current) && IsAlive(*current)) return;
  // Read before the alarm marks him alerted: only a warrior who was at peace calls the others.
  const bool callsNear = !current && !warrior.isAlerted;
  warrior.Alert(enemy, {.player = Noticed::Never, .checks = WarriorAlarm::Checks::FromChase});
  if (callsNear) warrior.CallNear();
  if (!current && IsPlayerSide(enemy.GetTag())) warrior.detection = Inhabitant::kFullDetection;
  warrior.Get<NavAgent>()->SetDestination(enemy.Position());
}

void FractionTrigger::React(CivilianAI& villager, SceneObject& newcomer) {
  const bool frightens = IsEnemy(newcomer, villager.detection);
  const bool exposed = newcomer.HasTag(kPlayer) && IsPlayerExposed();
  if (frightens) Alarm(villager, newcomer);
  if (exposed) villager.DetectPlayer();
  const bool fleesPlayer = villager.attacker && villager.attacker->HasTag(kPlayer);
  if (fleesPlayer && (exposed || (frightens && IsPlayerSide(newcomer.GetTag())))) villager.JoinCombatCount();
}

void FractionTrigger::Alarm(CivilianAI& villager, SceneObject& enemy) {
  const ObjectHandle current = villager.attacker;
  // One who has fallen stays the attacker: the next enemy frightens the villager again, but the guards still
  // hear of the one it saw strike, and see to any newcomer with their own eyes.
  const bool takesNewcomer = !current || (IsMorePressing(enemy, *current) && IsAlive(*current));
  if (!takesNewcomer && !villager.hasBeenAttacked) villager.CallNear();
  villager.Frighten(
      takesNewcomer ? ObjectHandle(enemy) : current,
      {.player = Noticed::Never, .counted = Fright::Counted::OnSight, .flight = Fright::Flight::AtOnce});
}

}  // namespace valley
