/*
 * Lets tests hold conversations by clicking labels and reading back what the panel shows. Begin
 * has to come first, since the other helpers look things up in the running game. Open then starts
 * the talk on which Choose, Said and Answers work.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/player/player_controller.h"
#include "game/quests/quest_manager.h"
#include "support/game_test.h"

namespace valley {

class TalkTest : public GameTest {
 protected:
  void Begin(const std::string& heroClass) {
    Do("new-game " + heroClass);
    driver.Click("Let's do it...");
  }

  DialogueManager& Panel() { return The<DialogueManager>(); }
  QuestManager& Quests() { return The<QuestManager>(); }
  PlayerController& Player() { return The<PlayerController>(); }

  // Takes the quest, enters it in the journal and only then moves its stage, all without a
  // conversation.
  void Reach(const Acceptance& terms, int stage, QuestChoice choice = QuestChoice::Simple) {
    Panel().*terms.taken = true;
    Quests().AddQuestToJournal(Quests().*terms.quest, choice);
    Quests().AdvanceQuestStage(Quests().*terms.quest, stage);
  }

  // From wherever the player stands.
  void Open(std::string_view object) {
    // Ends a talk that may still be open, so each one starts afresh.
    Panel().CloseDialogue();
    Panel().SetDialoguer(Object(object));
  }
  void Choose(std::initializer_list<std::string_view> labels) {
    for (const std::string_view label : labels) driver.Click(label);
  }
  std::string Said() { return Panel().main->Get<Text>()->text; }
  std::vector<std::string> Answers() {
    std::vector<std::string> labels;
    for (const ObjectHandle& button : Panel().answers->Children()) {
      // Hidden buttons are skipped, so positions in the result are not slot numbers.
      if (button->IsActive()) labels.push_back(button->FindDownward<Text>()->text);
    }
    return labels;
  }
};

}  // namespace valley
