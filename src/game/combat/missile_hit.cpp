// The hit table that arrows and fireballs share.
#include "game/combat/missile_hit.h"

#include "game/characters/civilian_ai.h"
#include "game/characters/guard_ai.h"
#include "game/characters/sides.h"
#include "game/combat/armor_practice.h"
#include "game/combat/summoned_ai.h"
#include "game/combat/victim.h"
#include "game/player/player_controller.h"
#include "game/skills/skill_manager.h"

namespace valley {
namespace {

using enum Victim::Kind;

// The player is known at once, but counts the villager among his enemies only once it sees him.
void AlertVillager(const Missile& missile, CivilianAI& villager) {
  using enum Fright::Counted;
  if (missile.means == Means::Fireball)
    return villager.Frighten(missile.shooter,
                             {.old = OldEnemy::Kept, .player = Noticed::Always, .counted = OnSight});
  // An arrow always names the attacker, but starts a flight only where there was none to name.
  const bool flees = villager.hasBeenAttacked || !villager.attacker;
  villager.Frighten(missile.shooter,
                    {.old = OldEnemy::Forgotten, .player = Noticed::Always, .counted = OnSight});
  // Written last, so flees stands over whatever Frighten leaves in the flag. It is false just for
  // a villager who already had an attacker and was not yet marked as attacked.
  villager.hasBeenAttacked = flees;
}

void AlertSurvivor(const Missile& missile, const Victim& victim) {
  SceneObject& root = victim.Object();
  if (victim.Is(Villager) && !IsTraitor(root)) AlertVillager(missile, *root.Get<CivilianAI>());
  if (victim.Is(Warrior))
    root.Get<GuardAI>()->Alert(missile.shooter, {.old = OldEnemy::Kept, .player = Noticed::Always});
  if (victim.Is(SideSummon)) {
    SummonedAI& summon = *root.Get<SummonedAI>();
    // Only HitByPlayer leads here, so the shooter has a PlayerController to mark.
    missile.shooter.Get<PlayerController>()->isDetected = true;
    // A summon that has a target, even its own summoner while it follows, keeps it and is merely
    // alerted.
    if (!summon.objectToAttack) summon.objectToAttack = missile.shooter;
    summon.isAlerted = true;
  }
}

void HitByPlayer(const Missile& missile, const Victim& victim) {
  const bool isArrow = missile.means == Means::Arrow;
  const int sneakFactor = missile.shooter.Get<PlayerController>()->SneakFactor();
  // Hitting his own summon earns no practice or credit, alerts nobody and provokes no side;
  // sneaking multiplies a fireball's damage but not an arrow's.
  if (victim.Is(OwnSummon)) return victim.Hurt(missile.damage, isArrow ? 1 : sneakFactor);
  missile.object.GetScene().The<SkillManager>().Practise(isArrow ? Stat::Archery : Stat::BattleSpells);
  victim.Hurt(missile.damage, sneakFactor);
  victim.CreditIfKilled();
  if (victim.IsAlive()) AlertSurvivor(missile, victim);
  // Unlike the alert, this follows a kill as well as a wound.
  ProvokeSideOf(victim.Object());
}

void HitByOther(const Missile& missile, const Victim& victim) {
  victim.Hurt(missile.damage);
  if (victim.Is(Player)) PractiseArmor(missile.object.GetScene());
  if (victim.IsAlive()) return;
  const auto summon = missile.shooter.Get<SummonedAI>();
  if (summon && summon->ServesPlayer()) victim.CreditIfKilled();
  // A warrior whose arrow kills the player's summon keeps his target, while his fireball clears
  // it; a dead animal never does, and any other dead victim does.
  const bool endsFight = victim.Is(OwnSummon) ? missile.means == Means::Fireball : !victim.Is(Animal);
  if (const auto warrior = missile.shooter.Get<GuardAI>(); warrior && endsFight)
    warrior->objectToAttack = nullptr;
}

// Asked whether or not the victim lived through the hit. An animal, the player and his own summon
// never raise one, and a warrior does unless he is fair game.
bool RaisesAlarm(const Victim& victim) {
  return victim.Is(Warrior) ? !IsFairGame(victim.Object()) : victim.Is(Villager) || victim.Is(SideSummon);
}

}  // namespace

bool Missile::IsPlayers() const { return static_cast<bool>(shooter.Get<PlayerController>()); }

void Missile::Hit(const Collider& struck) const {
  if (struck.Root().HasTag(shooter.GetTag())) return;
  // One root can be several victims, one for each kind it passes for, and each living one takes
  // the hit.
  for (const Victim& victim : Victim::AllOf(struck.Root())) {
    if (!victim.IsAlive()) continue;
    IsPlayers() ? HitByPlayer(*this, victim) : HitByOther(*this, victim);
    if (RaisesAlarm(victim)) CallNear(struck);
  }
}

void Missile::CallNear(const Collider& struck) const {
  IsPlayers() ? RaiseWitnesses(struck, means) : RaiseSide(struck, means, object, shooter);
}

}  // namespace valley
