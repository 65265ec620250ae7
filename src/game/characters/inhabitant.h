#pragma once

#include <optional>
#include <string>

#include "engine/scene/script.h"

namespace valley {

class Animator;
class AudioSource;
class CitizenAIPatrol;
class NavAgent;

// How an alarm reaches a warrior or a villager (GuardAI::Alert, CivilianAI::Frighten).
// Whether one who already fights or flees someone goes on so, or takes the enemy that the alarm names.
enum class OldEnemy { Forgotten, Kept };
// Whom the alarm gives the player away to: everyone it raises, those whom it sets on the player, or nobody,
// who must then see him for themselves.
enum class Noticed { Always, IfEnemy, Never };

// What warriors and villagers have in common: health, a home post, perhaps a patrol, and an eye on the
// player.
class Inhabitant : public Script {
 public:
  static constexpr int kFullDetection = 100;

  std::string ID;
  int currentHP = 1;
  int experience = 0;        // for the player who kills it
  int detection = 0;         // how sure it is of the player, up to kFullDetection
  bool plusToCount = false;  // it is one of the player's `combatEnemies`
  Vec3 startPosition{0};     // the home post
  Vec3 startRotation{0};     // how it stands there, in degrees

  bool IsLiving() const { return currentHP > 0; }
  // These do nothing to a body.
  void DetectPlayer();
  void JoinCombatCount();
  void LeaveCombatCount();
  // Makes `post` its home and runs there, at the speed it has.
  void RunToPost(Vec3 post);
  // For good.
  void EndPatrol();

 protected:
  // Alarms carry this far, and nobody calms down with an enemy any nearer.
  static constexpr float kAlarmRadius = 10;
  static constexpr float kSecondsBetweenChecks = 30;
  // Further than this from a saved destination, on the map, it was still on its way.
  static constexpr float kUnderWay = 0.2f;

  void FindOwnParts();
  bool IsPlayer(ObjectHandle object) const;
  bool LearnsOfPlayer(Noticed noticed, ObjectHandle enemy) const {
    return noticed == Noticed::Always || (noticed == Noticed::IfEnemy && IsPlayer(enemy));
  }
  bool IsStunned() const;
  bool IsPatrolling() const;
  bool IsNear(const Component& other) const { return Distance(Position(), other.Position()) < kAlarmRadius; }
  bool IsInEarshot(const Component& other) const {
    return Distance(Position(), other.Position()) <= kAlarmRadius;
  }
  // Whether anyone else with that brain is near, dead or alive, whose tag is not `side`.
  template <class Brain>
  bool IsOtherSideNear(Tag side) const {
    bool found = false;
    GetScene().ForEach<Brain>([&](const Brain& other) {
      found = found || (&other.Object() != &Object() && !other.Object().HasTag(side) && IsNear(other));
    });
    return found;
  }
  // Whether its home post is where it is going.
  bool IsBoundForHome() const;

  void Run();
  void RunTo(Vec3 destination);
  void FaceAsAtHome();
  void StandIdle();
  void ClampDetection();
  // Looks for a crouching player, if that side is after them.
  void Watch(Tag side);
  // Turns into a body: by falling now, when the body is cleared away in time, or as one that was saved lying,
  // which stays.
  void Fall();
  void LieDead();
  void LieAsFallen();

  // The members that GuardData and CivilianData share (inhabitant_rows.h).
  template <class Record>
  void CaptureRow(Record& data) const;
  // Both answer the row, or none for one who is not in the save.
  template <class Record>
  std::optional<size_t> RestoreBody(const Record& data);
  template <class Record>
  std::optional<size_t> RestoreMind(const Record& data);

  Handle<Animator> animator;
  Handle<NavAgent> selfAgent;
  Handle<AudioSource> selfAudio;
  Handle<CitizenAIPatrol> selfPatrol;  // none for most

 private:
  void BecomeBody();
};

}  // namespace valley
