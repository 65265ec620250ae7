#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace valley {

class Item;

// What a quest asks and what it pays.
struct QuestTerms {
  std::string questName, description;
  std::vector<std::string> goal;  // by stage
  Handle<Item> objectReward;      // a template, or none
  int goldReward = 0, experienceReward = 0, prestigeReward = 0, skillPoints = 0;
};

// On a quest's entry in the journal, which is named by the quest's key: the terms as they were agreed.
class QuestSlot final : public Component, public QuestTerms {
 public:
  int questStage = 0;

  const std::string& CurrentGoal() const { return goal.at(questStage); }
  // The tracked quest's entry is red.
  bool IsTracked() const;
  void ShowTracked(bool tracked);
};

}  // namespace valley
