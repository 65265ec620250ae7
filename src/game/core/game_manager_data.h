/*
 * Holds the world's part of a save as plain values. Capture makes the record from a scene, and
 * Members hands the fields with their names to a visitor, so one list of names serves whoever
 * walks the record.
 */
#pragma once

#include "game/core/player_class.h"
#include "game/core/saved.h"

namespace valley {

// The state of the world. `banditsAttackedByPlayer` is always false.
struct GameManagerData {
  static constexpr std::string_view kClassName = "GameManagerData";

  bool villageAttackedByPlayer = false;
  bool banditsAttackedByPlayer = false;
  // A new record has all three false, which is no class yet, so SetClass or a visitor has to fill
  // them before Class is asked.
  bool isPaladin = false;
  bool isMage = false;
  bool isRobber = false;
  bool withQuestMarkers = false;
  int timeCloudsSpawn = 0;
  int killedDungeon = 0;
  bool headOfBanditKilled = false;
  bool rightHandBanditKilled = false;

  static GameManagerData Capture(Scene& scene);
  void Check() const;
  // The class is kept as three bools, exactly one of them true.
  PlayerClass Class() const;
  void SetClass(PlayerClass heroClass);

  // A field without a line here stays unseen by visitors.
  void Members(auto& visit) {
    visit("villageAttackedByPlayer", villageAttackedByPlayer);
    visit("banditsAttackedByPlayer", banditsAttackedByPlayer);
    visit("isPaladin", isPaladin);
    visit("isMage", isMage);
    visit("isRobber", isRobber);
    visit("withQuestMarkers", withQuestMarkers);
    visit("timeCloudsSpawn", timeCloudsSpawn);
    visit("killedDungeon", killedDungeon);
    visit("headOfBanditKilled", headOfBanditKilled);
    visit("rightHandBanditKilled", rightHandBanditKilled);
  }
};

}  // namespace valley
