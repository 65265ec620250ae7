#pragma once

#include "game/dialogue/acceptances.h"
#include "game/dialogue/line_slots.h"

namespace valley {

inline constexpr std::string_view kWantToJoin = "I want to join";
inline constexpr std::string_view kComeBackLater = "Unfortunately. Come back if you change your mind";

// Both commanders have an errand, then a battle, and then soldiers to spare. This is where they differ.
struct Faction {
  using Order = void (QuestManager::*)();

  const Acceptance& errand;
  const Acceptance& battle;

  std::string_view invitation, whenRefused, whenJoined;
  std::string_view parting;  // the only answer left to one who has joined; empty where the talk goes on
  std::string_view battleCry, duringBattle;

  int QuestManager::*enemiesKilled;
  bool haggles;  // the class line changes the reward even for a battle that is already won
  StoryEvent victory;
  Order rally, charge, helpVillage;
};

}  // namespace valley
