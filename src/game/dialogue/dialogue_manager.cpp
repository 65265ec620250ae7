#include "game/dialogue/dialogue_manager.h"

#include "engine/ui/desktop.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/guard_ai.h"
#include "game/core/gui_controller.h"
#include "game/core/labels.h"
#include "game/core/save_load.h"
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue.h"
#include "game/items/inventory.h"
#include "game/player/player_controller.h"
#include "game/player/player_notices.h"

namespace valley {

DialogueManagerData DialogueManagerData::Capture(Scene& scene) {
  const auto& manager = scene.The<DialogueManager>();
  DialogueManagerData data = manager;
  // A save has no place for the time that is left, so the gift arrives early rather than never.
  if (manager.giftIsOnItsWay) data.rewardFromSister = true;
  // The crypt quest is taken in one way only.
  data.librarianSpecialQuestPaladinChoosed = data.librarianSpecialQuestSimpleChoosed = false;
  data.librarianSpecialQuestRobberChoosed = data.librarianSpecialQuestMageChoosed = false;
  return data;
}

void DialogueManager::OnCreate() {
  const SaveLoad& saves = SaveLoad::Of(*this);
  if (saves.isLoading) static_cast<DialogueManagerData&>(*this) = *saves.globalDialogueManagerData;
}

void DialogueManager::OnFrame() {
  if (!dialogueIsOpen || !IsSpeakerAlarmed()) return;
  CloseMarket();
  CloseDialogue();
  dialogue = nullptr;
}

bool DialogueManager::IsSpeakerAlarmed() const {
  if (!dialogue) return false;
  if (const auto villager = dialogue->Get<CivilianAI>()) return villager->hasBeenAttacked;
  const auto warrior = dialogue->Get<GuardAI>();
  return warrior && warrior->isAlerted;
}

void DialogueManager::SetDialoguer(SceneObject& dialoguer) {
  const auto speaker = dialoguer.Get<Dialogue>();
  if (!speaker) return;
  dialogue = speaker;
  HandleDialogue();
}

void DialogueManager::HandleDialogue() {
  auto& gui = The<GUIController>();
  The<PlayerController>().Notices().MoveQuestNotices(PlayerNotices::Height::OverPanel);
  Hide({gui.permanentGUI});
  dialogueIsOpen = true;
  gui.ClearView();
  The<PlayerController>().TakeControl();
  ShowPanel(dialogue->personName);
  Greet();
  NumberAnswers();
}

void DialogueManager::CollisionDialog(SceneObject& dialoguer) {
  auto& player = The<PlayerController>();
  // Whoever walks into a player who is talking, or busy with a window, has only himself to blame.
  if (!player.IsEnabled()) return;
  dialogueIsOpen = true;
  dialogue = dialoguer.Get<Dialogue>();
  player.ResetCrosshairPanel();
  Hide({The<Inventory>().inventoryIsFull});
  player.TakeControl();
  ShowPanel("Citizen");
  Say("Get Lost!");
  Offer(Slot::Leave, kBye);
  NumberAnswers();
}

void DialogueManager::Read(std::string title, const std::string& text) {
  Hide({The<GUIController>().journal});
  ShowPanel(std::move(title));
  Say(text);
  Offer(Slot::Leave, kBye);
  NumberAnswers();
}

void DialogueManager::CloseDialogue() {
  auto& gui = The<GUIController>();
  auto& player = The<PlayerController>();
  player.Notices().MoveQuestNotices(PlayerNotices::Height::AtRest);
  dialogueIsOpen = false;
  // After a page from the bag, the journal is still open and keeps the controls.
  if (!gui.GUIopened) {
    gui.RestoreView();
    player.GiveControl();
  }
  Show({gui.permanentGUI, gui.journal});
  Hide({dialogueBackground, head, main});
  for (const ObjectHandle& button : buttons) Hide({button});
  player.dialogueIsActive = false;
  fayeYesNoAnswers = false;
  if (!fayeTakeQuest) fayeHelpSaid1 = fayeHelpSaid2 = false;
}

void DialogueManager::CloseMarket() { The<GUIController>().HideMarket(); }

void DialogueManager::ShowPanel(std::string title) {
  Show({dialogueBackground, head, main});
  Write(head, std::move(title));
}

// The number keys count the answers as the player sees them, from the top.
void DialogueManager::NumberAnswers() {
  int key = static_cast<int>(Key::Digit1);
  for (const ObjectHandle& button : answers->Children()) {
    Key& bound = button->Get<KeyBinding>()->keys.front();
    const bool isNumbered = bound >= Key::Digit1 && bound <= Key::Digit9;
    if (isNumbered && button->IsSwitchedOn()) bound = static_cast<Key>(key++);
  }
}

}  // namespace valley
