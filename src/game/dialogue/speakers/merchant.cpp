#include "game/core/gui_controller.h"
#include "game/dialogue/dialogue.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/player/player_controller.h"

namespace valley {

void DialogueManager::GreetMerchant() {
  Say(dialogue->sentences.at(0));
  if (std::exchange(rewardFromSister, false)) {
    ++The<PlayerController>().skillPoints;
    Say("Solovey's sister asked to give you this.This is book,which can help to improve your skills.Sister "
        "feels much better.");
  }
  Offer(Slot::Quest, "What is happening in the world?");
  Offer(Slot::Class, "Show your goods");
  Offer(Slot::Leave, "Bye");
}

void DialogueManager::MerchantWhatIsHappening() {
  if (dialogue->personName != kMerchantName) return;
  std::vector<std::string> news(dialogue->sentences.begin() + 1, dialogue->sentences.end());
  std::erase(news, "");
  if (!news.empty()) Say(GetRandom().Pick(news));
}

void DialogueManager::ShowYourGoods() {
  if (dialogue->personName == kMerchantName) The<GUIController>().MarketWindowControl();
}

void DialogueManager::CloseMarket() { The<GUIController>().HideMarket(); }

}  // namespace valley
