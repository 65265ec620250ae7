#pragma once

#include <array>
#include <string>

#include "engine/scene/script.h"

namespace valley {

class Dialogue;

// The panel that serves every conversation. The labels on its answer slots are the state of the conversation.
class DialogueManager final : public Script {
 public:
  enum class Slot { Leave = 0, Quest = 1, Class = 3 };
  static constexpr size_t kSlots = 8;

  ObjectHandle dialogueBackground, head, main;
  std::array<ObjectHandle, kSlots> buttons;
  Handle<Dialogue> dialogue;  // the last speaker
  bool dialogueIsOpen = false;

  bool extraWarriorsInArmy = false;
  bool rewardFromSister = false;

  void SetDialoguer(SceneObject& dialoguer);
  void CloseDialogue();
  // Shows a page from the bag, while the journal waits out of sight.
  void Read(std::string title, std::string text);

  void MerchantWhatIsHappening();
  void ShowYourGoods();
  void CloseMarket();

 private:
  void HandleDialogue();
  void ShowPanel(std::string title);
  void Say(std::string line);
  void Offer(Slot slot, std::string label);
  void MoveQuestNotices(float y);
  void GreetMerchant();
};

}  // namespace valley
