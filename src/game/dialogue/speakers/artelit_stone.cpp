#include "game/core/labels.h"
#include "game/dialogue/dialogue.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/quests/quest_manager.h"

namespace valley {
namespace {

// The one answer to each of the god's lines. Nobody says "Bye" to him.
constexpr std::string_view kReplies[] = {"Who are you?", "No,I don't", "What we may do?", "Yes,my Lord"};

}  // namespace

void DialogueManager::GreetArtelitStone() {
  Write(head, "Artelit");
  Say(dialogue->sentences.at(0));
  Offer(Slot::Quest, kReplies[0]);
}

void DialogueManager::ArtelitDialogueControl() {
  const size_t next = std::ranges::find(kReplies, clickedLabel_) - kReplies + 1;
  if (next < std::size(kReplies)) {
    Say(next);
    Offer(Slot::Quest, kReplies[next]);
  } else {
    Quests().SpecialQuestStageTwo();
    CloseDialogue();
  }
}

}  // namespace valley
