#pragma once

#include <span>

#include "game/quests/quest.h"

namespace valley {

class GameManager;
class QuestManager;

// The stages of each quest, in the order of the table's rows, named by the point that the story has reached.
// A save keeps the number.
namespace main_stage {  // MainQuest
enum : int { kBegun, kScrollTaken };
}
namespace traitor_stage {  // FayeQuest
enum : int {
  kDiary,
  kAskFaye,
  kStrangeBook,
  kAskBob,
  kFindMeeting,
  kFightBandit,
  kJudge,
  kSentence,
  kReport
};
}
namespace tower_stage {  // HeadOfGuardQuest
enum : int { kTaken, kTowerFreed };
}
namespace survey_stage {  // LibrarianSurveyQuest
enum : int { kTaken };
}
namespace supply_stage {  // HeadOfVillageQuest
enum : int { kTaken };
}
namespace mushroom_stage {  // HeadOfHuntersQuest
enum : int { kTaken, kMushroomFound };
}
namespace orders_stage {  // HeadOfRepublicansQuest
enum : int { kTaken, kSpyMet, kPatrolKilled, kPatrolSearched, kOrdersObtained };
}
// Both factions' battles: HeadOfRepublicansSecondQuest and HeadOfRoyalistsSecondQuest.
namespace battle_stage {
enum : int { kRallying, kFighting, kWon };
}
namespace spy_stage {  // HeadOfRoyalistsQuest
enum : int { kTaken, kFoundOut, kReported, kDead };
}
namespace shrine_stage {  // PaladinSpecialQuest
enum : int { kTaken, kUndeadDestroyed, kStoneHeard };
}
namespace crypt_stage {  // LibrarianSpecialQuest
enum : int { kTaken, kBookFound };
}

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
