#pragma once

#include <string>
#include <vector>

#include "engine/scene/script.h"

namespace valley {

struct Quest {
  std::vector<std::string> goal;  // by stage
  bool isActive = false;
  bool questCompleted = false;
};

// On a quest's entry in the journal, which is named by the quest's key.
class QuestSlot final : public Component {
 public:
  std::vector<std::string> goal;
  int questStage = 0;
};

class QuestManager final : public Script {
 public:
  Quest mainQuest, fayeQuest, headOfGuardQuest, librarianSurveyQuest, headOfVillageQuest, headOfHuntersQuest;
  Quest headOfRepublicansQuest, headOfRepublicansSecondQuest, headOfRoyalistsQuest,
      headOfRoyalistsSecondQuest;
  Quest paladinSpecialQuest, librarianSpecialQuest;
  bool soloveyKilled = false, soloveyArrested = false, soloveyRunnedAway = false;

  ObjectHandle containerForList;  // the journal's entries
  ObjectHandle questInfo;         // the details of one of them

  // None for a quest that is not in the journal.
  Handle<QuestSlot> Entry(std::string_view questKey) const;
  void ClearQuestInfo();
  void GuideThroughCrypt(bool inside);
};

}  // namespace valley
