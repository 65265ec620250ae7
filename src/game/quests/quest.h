#pragma once

#include <string_view>

#include "game/core/achievement_ids.h"
#include "game/quests/quest_marker.h"
#include "game/quests/quest_slot.h"

namespace valley {

// The answer with which a quest is taken: the plain one, or the line of the player's class.
enum class QuestChoice { Simple, Paladin, Robber, Mage };

struct Quest : QuestTerms {
  std::string_view key;
  std::vector<Handle<QuestMarker>> targets;  // by stage
  Handle<QuestMarker> currentQuestMarker;
  Handle<QuestSlot> entry;  // while it is in the journal
  bool isActive = false;    // taken, and neither completed nor failed
  bool questCompleted = false;

  // All of these are false for a quest that is not in the journal.
  bool IsAt(int stage) const { return IsBetween(stage, stage); }
  bool IsBetween(int first, int last) const {
    return entry && entry->questStage >= first && entry->questStage <= last;
  }
  bool HasReached(int stage) const { return entry && entry->questStage >= stage; }

  // A paladin works for the honour, a robber for the money and a mage for what can be learnt.
  void ApplyChoice(QuestChoice choice);
  // In the journal as well.
  void SetGoal(int stage, const std::string& text);
};

}  // namespace valley
