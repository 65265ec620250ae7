#pragma once

#include <optional>

#include "game/characters/inhabitant.h"

namespace valley {

class MeshRenderer;
class SummonedAI;
class Victim;
struct GuardData;

// How an alarm raises a warrior. The defaults are those of an ally's call.
struct WarriorAlarm {
  // Whether it starts CancelAlert now, or leaves that to the chase.
  enum class Checks { FromNow, FromChase };

  OldEnemy old = OldEnemy::Forgotten;
  Noticed player = Noticed::IfEnemy;
  Checks checks = Checks::FromNow;
};

// A warrior of any side, which is the tag of its object.
class GuardAI final : public Inhabitant {
 public:
  enum class Spell { None, Summoned, Fireball, Recover };

  int guardHP = 1;
  int damage = 10;   // of a blow, an arrow or a fireball
  double armor = 0;  // percent
  bool isArcher = false, isMage = false, twoHand = false;

  ObjectHandle objectToAttack;
  bool isAlerted = false;
  bool isAttacking = false;           // a blow or a shot is under way
  bool block = false;                 // it holds its block
  bool seeEnemy = false;              // its line of fire is clear
  bool startCancelCoroutine = false;  // the chase has started CancelAlert for this alert
  ObjectHandle mageSummoned;
  Spell spellName = Spell::None;  // what the cast under way will be

  void OnCreate() override;
  void OnReady() override;
  void OnFrame() override;
  void OnClipEvent(ClipEvent event) override;

  // The servant that a save keeps and a load makes anew, if any.
  Handle<SummonedAI> SavedSummon() const;
  // Heavy armor is slow.
  float RunningSpeed() const;
  // Leaves its patrol for good and hurries to a new home post.
  void MarchTo(Vec3 post);

  // Alerts (guard_alerts.cpp). None of them reaches a body.
  // Fights `enemy` from now on, or the one it has, as `how` says.
  void Alert(ObjectHandle enemy, WarriorAlarm how = {});
  // Sets the allies around it on its own target.
  void CallNear();
  // Stands down once no enemy is near, looking every half minute.
  Routine CancelAlert();
  void ImmediatelyCancelAlert();

  // Melee (guard_melee.cpp)
  Routine TimeForBlock();

 private:
  friend struct GuardData;

  bool IsRanged() const { return isArcher || isMage; }
  bool IsFighting() const { return isAlerted && objectToAttack; }
  float DistanceToTarget() const { return Distance(Position(), objectToAttack->Position()); }
  void ShowArms();
  void ShowWeapon(bool shown);
  void ShowArrow(bool shown);
  void TendSummon();
  void DismissSummon();
  void ForgetLostTarget();
  void BreakOff();
  bool HasComeHome() const;
  void StandAtHome();
  void AttackInReach();
  void LayOut();
  void Die();

  // The story (guard_story.cpp)
  void RecallStory();
  void ResumeMarch();
  void TellOfDeath();

  bool IsEnemyNear() const;
  void StandDown();

  void Movement();
  void JoinFight();
  bool HasClearApproach() const;
  void Chase();
  void Halt();
  void DamageControl();
  void SetIsAttacking();
  void PauseBlock();
  Routine TwoHandCancelBlock();

  // Blows (guard_blows.cpp)
  std::optional<Victim> VictimAhead() const;
  bool Reaches(const Victim& victim, float reach) const;
  void Damage();
  void HugeDamage();

  // Archery and spells (guard_ranged.cpp)
  void MovementForArcher();
  void BowSimpleDamage();
  void MageAttackControl();
  void SpawnSpell();
  void CastSummon();
  void CastFireball();
  SummonedAI& Summon(bool archer, Vec3 position);

  // Saves (guard_data.cpp)
  // Whom it was fighting, which a body remembers too.
  void RecallFight(const GuardData& data, size_t row);
  void LoadGuardData(const GuardData& data, size_t row);
  void LoadSummon(const GuardData& data, size_t row);

  Handle<MeshRenderer> weapon_, arrow_;
};

}  // namespace valley
