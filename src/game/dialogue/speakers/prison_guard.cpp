/*
 * Jails Solovey if he is arrested and the quest awaits sentence, or else recalls the last
 * prisoner; leaving is the one answer offered.
 */
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue_manager.h"

namespace valley {
namespace {

enum Line : size_t { kTakesPrisoner };

}  // namespace

void DialogueManager::GreetPrisonGuard() {
  Offer(Slot::Leave, kBye);
  if (Quests().soloveyArrested && Quests().fayeQuest.IsAt(traitor_stage::kSentence)) {
    Say(kTakesPrisoner);
    Quests().JailSolovey();
  } else {
    Say("Last prisoner was Antonio Zaporebrikoviy.He died 5 years ago");
  }
}

}  // namespace valley
