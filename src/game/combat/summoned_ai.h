#pragma once

#include <string>

#include "engine/scene/script.h"

namespace valley {

class Animator;
class AudioSource;
class NavAgent;
class Victim;

// An ally, who follows the player or a mage and fights his enemies until its time is up. The traitor carries
// one too, switched off until he is arrested and escorted.
class SummonedAI final : public Script {
 public:
  std::string ID;
  ObjectHandle summoner;        // the player or a warrior; set by whoever makes the copy
  ObjectHandle objectToAttack;  // an enemy, or the summoner while it follows
  bool isArcher = false;
  int damage = 10;
  int guardHP = 1;  // what it starts with
  int currentHP = 1;
  bool isAlerted = false;    // it is fighting
  bool isAttacking = false;  // a blow or a shot is under way
  bool block = false;
  bool seeEnemy = false;     // an archer's line of fire is clear
  bool plusToCount = false;  // it is counted among the player's enemies
  bool loaded = false;       // it comes from a save, and takes `loadedHp` for its health
  int loadedHp = 0;
  int soloveyHP = 0;  // the prisoner's, from a save

  void OnCreate() override;
  void OnReady() override;
  void OnFrame() override;
  void OnClipEvent(ClipEvent event) override;

  // From now on it serves `master`, whom it takes its save ID from: a load makes it anew in another place,
  // and whoever fought it must find it again by the ID saved with him.
  void ServeUnder(SceneObject& master);
  bool ServesPlayer() const;
  // Whether a load makes it anew: its master keeps the one he has, a mage not always.
  bool IsSaved() const;
  Routine CancelBlock();

 private:
  // Life and death (summoned_ai.cpp)
  Animator& GetAnimator() const;
  AudioSource& SelfAudio() const;
  NavAgent& SelfAgent() const;
  bool HasEnemy() const { return objectToAttack && objectToAttack != summoner; }
  float DistanceToTarget() const { return Distance(Position(), objectToAttack->Position()); }
  void ResumeEscort();
  void TakeOverPrisoner();
  void LinkToSummoner();
  void JoinCombatCount();
  void Die();
  void BecomeBody();
  Routine KillAfterTime();

  // Whom it goes for, and how it gets there (summon_movement.cpp)
  void ChooseTargetForPlayer();
  void ChooseTargetForMage();
  bool KeepsTarget() const;
  void FollowSummoner();
  void DropFallenTarget();
  void Movement();
  void MovementForArcher();
  void KeepUp(float runBeyond, float restWithin);
  void RunTo(Vec3 destination);
  void StandAndFace();
  void LowerBow();
  void ShowArrow(bool shown);

  // Blows and shots (summon_combat.cpp)
  void DamageControl();
  void StartAttack();
  void Strike(void (SummonedAI::*blow)(const Victim& struck, const Victim& target));
  void Damage(const Victim& struck, const Victim& target);
  void HugeDamage(const Victim& struck, const Victim& target);
  void BowSimpleDamage();
};

}  // namespace valley
