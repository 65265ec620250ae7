#include "game/dialogue/dialogue_manager.h"

#include "game/core/game_manager.h"
#include "game/core/gui_controller.h"
#include "game/core/labels.h"
#include "game/dialogue/dialogue.h"
#include "game/player/player_controller.h"
#include "names/objects.h"

namespace valley {
namespace {

constexpr float kNoticesAtRest = -119, kNoticesOverPanel = -312;

}  // namespace

void DialogueManager::SetDialoguer(SceneObject& dialoguer) {
  dialogue = dialoguer.Get<Dialogue>();
  if (dialogue) HandleDialogue();
}

void DialogueManager::HandleDialogue() {
  auto& gui = The<GUIController>();
  MoveQuestNotices(kNoticesOverPanel);
  Hide({gui.permanentGUI});
  dialogueIsOpen = true;
  gui.ClearView();
  The<PlayerController>().TakeControl();
  ShowPanel(dialogue->personName);

  if (dialogue->personName == object_name::kPlayer) {
    Say(dialogue->sentences.at(0));
    Offer(Slot::Leave, "Let's do it...");
  }
  if (dialogue->personName == kMerchantName && !The<GameManager>().villageAttackedByPlayer) GreetMerchant();
}

void DialogueManager::CloseDialogue() {
  auto& gui = The<GUIController>();
  auto& player = The<PlayerController>();
  MoveQuestNotices(kNoticesAtRest);
  dialogueIsOpen = false;
  // After a page from the bag, the journal is still open and keeps the controls.
  if (gui.journal->IsActive()) {
    gui.RestoreView();
    player.GiveControl();
  }
  Show({gui.permanentGUI, gui.journal});
  Hide({dialogueBackground, head, main});
  for (const ObjectHandle& button : buttons) Hide({button});
  player.dialogueIsActive = false;
}

void DialogueManager::Read(std::string title, std::string text) {
  Hide({The<GUIController>().journal});
  ShowPanel(std::move(title));
  Say(std::move(text));
  Offer(Slot::Leave, "Bye");
}

void DialogueManager::ShowPanel(std::string title) {
  Show({dialogueBackground, head, main});
  Write(head, std::move(title));
}

void DialogueManager::Say(std::string line) { Write(main, std::move(line)); }

void DialogueManager::Offer(Slot slot, std::string label) {
  const ObjectHandle button = buttons[static_cast<size_t>(slot)];
  Write(button, std::move(label));
  Show({button});
}

void DialogueManager::MoveQuestNotices(float y) {
  const auto& player = The<PlayerController>();
  const Vec3 place = player.newStage->LocalPosition();
  for (const ObjectHandle& notice : {player.newStage, player.questCompleted, player.newQuest}) {
    notice->SetLocalPosition({place.x, y, place.z});
  }
}

}  // namespace valley
