#pragma once

#include <optional>

#include "game/characters/inhabitant.h"

namespace valley {

class FractionTrigger;
class GuardAI;
struct CivilianData;
struct Trade;

// How an alarm frightens a villager. The defaults are those of a warrior's call.
struct Fright {
  // Whether it counts among the player's enemies now, if it flees him, or once it sees him.
  enum class Counted { IfEnemy, OnSight };
  // Whether it runs and looks for a guard at once, or in its own frame.
  enum class Flight { InItsFrame, AtOnce };

  OldEnemy old = OldEnemy::Forgotten;
  Noticed player = Noticed::IfEnemy;
  Counted counted = Counted::IfEnemy;
  Flight flight = Flight::InItsFrame;
};

// An unarmed villager. Attacked, it runs to a guard and then flees until all is quiet.
class CivilianAI final : public Inhabitant {
 public:
  int hpCivilian = 10;
  bool ignoreEnemies = false;  // it flees to any point, whoever is near that

  ObjectHandle attacker;
  bool hasBeenAttacked = false;  // it is in flight
  bool guardFound = false;       // it has told a guard, or there is none to tell
  ObjectHandle guardToRun;
  bool foundWay = false;  // it has a point to flee to

  void OnCreate() override;
  void OnReady() override;
  void OnFrame() override;

  // Makes `post` its home and walks there, at the pace it has.
  void WalkToPost(Vec3 post);
  // Once; it comes by itself to one whose health is gone, unless this brain is switched off.
  void Die();

  // Flight (civilian_flight.cpp). None of this reaches a body.
  // Flees from `enemy`, or the attacker it has, as `how` says, and starts RunRegimeCancel.
  void Frighten(ObjectHandle enemy, Fright how = {});
  // Sets the guards around it on its attacker, and frightens the villagers.
  void CallNear();
  void FindGuard();
  // Calms down once nobody is near, looking every half minute.
  Routine RunRegimeCancel();

 private:
  friend struct CivilianData;

  static constexpr float kErrandSpeed = 3;
  static constexpr float kAtHome = 1;

  bool HasComeHome() const;
  void ResumeStoryMove();
  void HandOverPrisoner();
  void EndEscort();

  void KeepRunning();
  ObjectHandle NearestFreeGuard() const;
  void TellGuard(GuardAI& guard);
  void RunAwayFromPlayer();
  void ChooseFlightPoint();
  bool IsSafe(Vec3 point) const;
  bool IsQuiet() const;
  void CalmDown();

  // The workers (civilian_work.cpp)
  void BeginWork();
  void ArriveAtWork();
  void TakeUpWork();
  Routine MoveOn(size_t nextSpot);
  void RunToWork();

  // Saves (civilian_data.cpp)
  void RecallFright(const CivilianData& data, size_t row);
  void LoadCivilianData(const CivilianData& data, size_t row);

  Handle<FractionTrigger> fractionTrigger_;
  const Trade* trade_ = nullptr;        // none but for the two workers
  bool movesOnSoon_ = false;            // MoveOn is waiting
  std::optional<double> lastCheckSet_;  // when RunRegimeCancel last began to wait
};

}  // namespace valley
