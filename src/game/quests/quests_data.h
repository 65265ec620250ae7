/*
 * Holds the quests' part of a save as parallel arrays with one element per row of the quest table,
 * beside the traitor's flags and the kill counts. Capture fills it from the live quests, Check
 * rejects stages that the table does not have, and Members names each field to a visitor. A set
 * description marks a quest that was in the journal.
 */
#pragma once

#include "game/core/saved.h"

namespace valley {

// The journal and the quests, by quest number.
struct QuestsData {
  static constexpr std::string_view kClassName = "QuestsData";
  // CaptureEntry copies an entry's goals into a row without counting them, so no quest may have
  // more than 15.
  static constexpr size_t kQuests = 12, kMostGoals = 15;

  std::array<NullableText, kQuests> objectRewardName{};
  std::array<int, kQuests> goldReward{};
  std::array<int, kQuests> experienceReward{};
  std::array<int, kQuests> prestigeReward{};
  std::array<NullableText, kQuests> description{};
  std::array<NullableText, kQuests> questName{};
  std::array<std::array<NullableText, kMostGoals>, kQuests> goal{};
  std::array<int, kQuests> questStage{};
  std::array<int, kQuests> skillPoints{};
  std::array<bool, kQuests> isActive{};
  std::array<bool, kQuests> questCompleted{};
  bool soloveyKilled = false;
  bool soloveyArrested = false;
  bool soloveyRunnedAway = false;
  bool soloveyBanditKilled = false;
  // Whether the entry was tracked, not whether the quest was taken.
  std::array<bool, kQuests> questActivated{};
  int killedBanditsHeadOfGuardQuest = 0;
  int killedRoyalistsPatrol = 0;
  int killedRoyalists = 0;
  int killedRepublicans = 0;
  int killedWarriors = 0;

  static QuestsData Capture(Scene& scene);
  void Check() const;

  // A new field needs a line here, or visitors never see it.
  void Members(auto& visit) {
    visit("objectRewardName", objectRewardName);
    visit("goldReward", goldReward);
    visit("experienceReward", experienceReward);
    visit("prestigeReward", prestigeReward);
    visit("description", description);
    visit("questName", questName);
    visit("goal", goal);
    visit("questStage", questStage);
    visit("skillPoints", skillPoints);
    visit("isActive", isActive);
    visit("questCompleted", questCompleted);
    visit("soloveyKilled", soloveyKilled);
    visit("soloveyArrested", soloveyArrested);
    visit("soloveyRunnedAway", soloveyRunnedAway);
    visit("soloveyBanditKilled", soloveyBanditKilled);
    visit("questActivated", questActivated);
    visit("killedBanditsHeadOfGuardQuest", killedBanditsHeadOfGuardQuest);
    visit("killedRoyalistsPatrol", killedRoyalistsPatrol);
    visit("killedRoyalists", killedRoyalists);
    visit("killedRepublicans", killedRepublicans);
    visit("killedWarriors", killedWarriors);
  }
};

}  // namespace valley
