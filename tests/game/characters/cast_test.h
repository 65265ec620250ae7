#pragma once

#include "engine/animation/animator.h"
#include "support/combat_test.h"

namespace valley {

// Scenes around the middle of the muster ground. The player stays in the village unless put there.
class CastTest : public CombatTest {
 protected:
  using GameTest::Begin;

  GuardAI& Warrior(std::string_view name) { return Get<GuardAI>(name); }
  CivilianAI& Villager(std::string_view name) { return Get<CivilianAI>(name); }
  std::string_view Animation(std::string_view name) { return Get<Animator>(name).State().Text(); }
  void MakePlayerTough() { Player().currentHealth = Player().hpPlayer = 10'000; }

  static Vec3 Stage(float east, float north) { return {31 + east, 21.75f, -62 + north}; }
  void PutPlayer(Vec3 place, float yaw = 0) { PlacePlayer(driver, place, yaw); }
  void SendPlayerAway() { PutPlayer({-25, 21, 0}); }
  void SaveAndLoad() { Do("load " + Do("save")["slot"].dump()); }
};

}  // namespace valley
