/*
 * Greets the player, passes on a gift once, and answers with either the market window or a random
 * piece of news.
 */
#include "game/core/gui_controller.h"
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/player/player_controller.h"

namespace valley {
namespace {

enum Line : size_t { kGreeting, kFirstNews };

}  // namespace

void DialogueManager::GreetMerchant() {
  Say(kGreeting);
  // Reads and clears the flag in one step, so the skill point is given once.
  if (std::exchange(rewardFromSister, false)) {
    ++The<PlayerController>().skillPoints;
    Say("Solovey's sister asked to give you this.This is book,which can help to improve your skills.Sister "
        "feels much better.");
  }
  Offer(Slot::Quest, "What is happening in the world?");
  Offer(Slot::Class, kShowGoods);
  Offer(Slot::Leave, kBye);
}

void DialogueManager::AnswerMerchant() { Answered(kShowGoods) ? ShowYourGoods() : MerchantWhatIsHappening(); }

void DialogueManager::MerchantWhatIsHappening() {
  // Skips sentence 0, the greeting, and draws from the rest.
  SayAnyOf(std::span(dialogue->sentences).subspan(kFirstNews));
}

void DialogueManager::ShowYourGoods() { The<GUIController>().MarketWindowControl(); }

}  // namespace valley
