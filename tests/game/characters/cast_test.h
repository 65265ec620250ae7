#pragma once

#include "drive/steering.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/guard_ai.h"
#include "game/core/game_manager.h"
#include "support/game_test.h"

namespace valley {

// A new game, with the means to stage a scene on the muster ground, which is level, bare and lonely.
class CastTest : public GameTest {
 protected:
  void Begin(const std::string& hero) {
    Do("new-game " + hero);
    Do("click DialogAnswer1");
  }
  PlayerController& Player() { return The<PlayerController>(); }
  GuardAI& Warrior(std::string_view name) { return Get<GuardAI>(name); }
  CivilianAI& Villager(std::string_view name) { return Get<CivilianAI>(name); }
  std::string_view Animation(std::string_view name) { return Get<Animator>(name).State().Text(); }
  void MakePlayerTough() { Player().currentHealth = Player().hpPlayer = 10'000; }

  static Vec3 Stage(float east, float north) { return {31 + east, 21.75f, -62 + north}; }
  // Gives someone a new home there.
  void Put(std::string_view name, Vec3 place, float yaw = 0) {
    Object(name).SetActive(true);
    Inhabitant& inhabitant = Get<Inhabitant>(name);
    inhabitant.EndPatrol();
    inhabitant.startPosition = place;
    inhabitant.startRotation = {0, yaw, 0};
    Object(name).Place(place, Yaw(yaw));
    Get<NavAgent>(name).SetDestination(place);
  }
  void PutPlayer(Vec3 place, float yaw = 0) { PlacePlayer(driver, place, yaw); }
  void SendPlayerAway() { PutPlayer({-25, 21, 0}); }
  void SaveAndLoad() { Do("load " + Do("save")["slot"].dump()); }

  // Tells whether it came to that in time.
  bool WaitUntil(float seconds, const std::function<bool()>& done) {
    for (int frame = 0; frame < seconds * kFramesPerSecond && !done(); ++frame) driver.RunFrame();
    return done();
  }
};

}  // namespace valley
