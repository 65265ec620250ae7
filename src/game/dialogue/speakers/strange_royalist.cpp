/*
 * Chooses a spy's lines by the stages of two quests, and by a third whether the player can tell
 * him of being a mage. The lines go to one and the same text, so the last condition that holds
 * decides what is read.
 */
#include "game/core/game_manager.h"
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue.h"
#include "game/dialogue/dialogue_manager.h"
#include "names/tags.h"

namespace valley {
namespace {

enum Line : size_t { kDirections, kGreeting, kAboutPatrol, kAboutCommander };

}  // namespace

// He passes for a royalist until the assault begins.
void DialogueManager::GreetStrangeRoyalist() {
  const bool isUnmasked = dialogue->Object().HasTag(tag::kRepublican);
  // The side he shows at the moment decides whose attack silences him. The greeting then ends
  // before any button is offered.
  if (isUnmasked ? Game().republicanAttackedByPlayer : Game().royalistAttackedByPlayer) return;
  const Quest& orders = Quests().headOfRepublicansQuest;
  const Quest& assault = Quests().headOfRepublicansSecondQuest;

  Say(kGreeting);
  if (orders.IsAt(orders_stage::kSpyMet)) Say(kAboutPatrol);
  if (orders.IsAt(orders_stage::kPatrolSearched)) Say(kAboutCommander);
  // Tested after the other two stages, so that whatever the call does to the live quest cannot add
  // their lines to this greeting.
  if (orders.IsAt(orders_stage::kTaken)) {
    Say(kDirections);
    Quests().HeadOfRepublicansQuestStageOne();
  }
  if (assault.IsAt(battle_stage::kFighting)) Say("For the republic!");
  if (assault.IsAt(battle_stage::kWon) || assault.questCompleted) Say("We did it!");

  Offer(Slot::Leave, kBye);
  if (Quests().headOfRoyalistsQuest.IsAt(spy_stage::kTaken)) Offer(Slot::Quest, "I am a mage");
}

void DialogueManager::StrangeRoyalistMage() {
  Say("Magician? So are you with us? Go to our camp and join us when we storm the royalists. I will be "
      "waiting for you here");
  Withdraw({Slot::Quest});
  Quests().HeadOfRoyalistsQuestStageOne();
}

}  // namespace valley
