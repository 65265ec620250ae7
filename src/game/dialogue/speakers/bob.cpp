/*
 * Runs Bob's part in the search for Solovey: while the quest is at kAskBob two answers on the
 * quest slot lead to his directions and move the quest on, and otherwise he only comments on the
 * news.
 */
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue_manager.h"

namespace valley {
namespace {

enum Line : size_t { kGreeting, kSuspicion, kDirections, kHurry, kOfDeath, kOfArrest, kOfEscape };

constexpr std::string_view kLookingForTraitor = "I am looking for betrayer";

Line NewsOf(const QuestManager& quests) {
  if (quests.soloveyArrested) return kOfArrest;
  if (quests.soloveyKilled) return kOfDeath;
  return quests.soloveyRunnedAway ? kOfEscape : kHurry;
}

}  // namespace

void DialogueManager::GreetBob() {
  Offer(Slot::Leave, kBye);
  if (!Quests().fayeQuest.IsAt(traitor_stage::kAskBob)) return Say(NewsOf(Quests()));
  Say(kGreeting);
  Offer(Slot::Quest, kLookingForTraitor);
}

// The first click brings the follow-up question; any other answer at this stage counts as asking
// for directions.
void DialogueManager::BobNextText() {
  if (!Quests().fayeQuest.IsAt(traitor_stage::kAskBob)) return;
  if (Answered(kLookingForTraitor)) {
    Say(kSuspicion);
    Offer(Slot::Quest, "Where I can find him?");
  } else {
    Say(kDirections);
    Withdraw({Slot::Quest});
    Quests().FayeQuestMeeting();
  }
}

}  // namespace valley
