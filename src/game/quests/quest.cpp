/*
 * Adjusts a quest's rewards and goals in place, so applying the same choice twice would double or
 * add again.
 */
#include "game/quests/quest.h"

namespace valley {

void Quest::ApplyChoice(QuestChoice choice) {
  switch (choice) {
    case QuestChoice::Simple: break;
    case QuestChoice::Paladin:
      goldReward = 0;
      prestigeReward *= 2;
      break;
    case QuestChoice::Robber:
      goldReward *= 2;
      prestigeReward = 0;
      break;
    case QuestChoice::Mage:
      goldReward = 0;
      ++skillPoints;
      break;
  }
}

void Quest::SetGoal(int stage, const std::string& text) {
  // A stage out of range throws. The entry holds its own copy of the goals, so both are changed.
  goal.at(stage) = text;
  if (entry) entry->goal.at(stage) = text;
}

}  // namespace valley
