#pragma once

#include <span>

#include "game/quests/quest_manager.h"

namespace valley {

class GameManager;

// What the rules fix about a quest. Its texts, rewards and targets are in content/quests.toml.
struct QuestRow {
  Quest QuestManager::*quest;
  std::string_view key, title;
  size_t stages;
  Achievement achievement;
  // It fails when this side turns hostile, or one of these people dies.
  bool GameManager::*hostility = nullptr;
  std::array<std::string_view, 2> needs;
};

// In the order of a save's rows.
std::span<const QuestRow> QuestTable();
const QuestRow& RowOf(const Quest& quest);

}  // namespace valley
