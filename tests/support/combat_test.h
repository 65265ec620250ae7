#pragma once

#include "drive/steering.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/guard_ai.h"
#include "game/combat/summoned_ai.h"
#include "game/core/game_manager.h"
#include "game/player/camera_movement.h"
#include "game/player/player_controller.h"
#include "support/game_test.h"

namespace valley {

// Stages fights on the level ground of the army's muster, where nobody comes by. Places are metres east and
// north of where the player starts, facing north.
class CombatTest : public GameTest {
 protected:
  void Begin(const std::string& hero) {
    GameTest::Begin(hero);
    PlacePlayer(driver, Ground({0.01f, 0}), 0);
  }

  Vec3 Ground(Vec2 place) {
    const Ray down{{31 + place.x, 30, -68 + place.y}, -kUp};
    return GetScene().GetPhysics().Raycast(down, {{Layer::Default}}).value().point;
  }

  // Gives someone of the cast a new post, and puts him on it.
  void Put(std::string_view name, Vec3 place, float yaw = 0) {
    Object(name).SetActive(true);
    Inhabitant& inhabitant = Get<Inhabitant>(name);
    inhabitant.EndPatrol();
    inhabitant.startPosition = place;
    inhabitant.startRotation = {0, yaw, 0};
    Object(name).Place(place, Yaw(yaw));
    Get<NavAgent>(name).SetDestination(place);
  }
  // The same, with time for him to appear and to look round.
  template <class Brain = GuardAI>
  Brain& Bring(std::string_view name, Vec2 place, float yaw) {
    Object(name).SetActive(true);
    driver.RunFrame();
    Put(name, Ground(place), yaw);
    driver.RunFrame();
    return Get<Brain>(name);
  }

  // Out of the bag and into use, by the journal's own buttons.
  void Equip(const std::string& item, bool give = true) {
    if (give) Do("give \"" + item + "\"");
    Play({"press journal", "click \"" + item + "\"", "click Use", "click Close", "wait 0.3"});
  }

  // Runs frames until something holds, and tells whether it came to.
  bool Within(float seconds, const std::function<bool()>& holds) {
    for (int frame = 0; frame < seconds * kFramesPerSecond && !holds(); ++frame) driver.RunFrame();
    return holds();
  }

  void Look(float yaw, float pitch) {
    Player().Object().SetRotation(Yaw(yaw));
    The<CameraMovement>().rotationX = pitch;
  }

  // Casts a summoning spell at the ground in that direction.
  void Summon(const std::string& spell, float yaw) {
    Equip(spell);
    Player().currentMana = 50;
    Look(yaw, 30);
    Do("press attack");
    Do("wait 1");
  }

  PlayerController& Player() { return The<PlayerController>(); }
};

}  // namespace valley
