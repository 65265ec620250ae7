/*
 * Runs the talk with the head of the village, who trades a reward for meat and starts the
 * village's part in the main story. Slot::SecondTopic serves the supply quest, and Slot::Quest
 * moves from the scroll question to the gathering of soldiers. Two flags carry that progress:
 * knowAboutScroll, then villageGuardStageOne, which the head of the guard's dialogue reads.
 */
#include "game/core/game_manager.h"
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/line_slots.h"
#include "game/items/inventory.h"
#include "game/player/player_controller.h"
#include "names/items.h"

namespace valley {
namespace {

using acceptance::kSupply;

enum Line : size_t { kToPaladin, kToRobber, kToMage, kVillage, kWar, kBandits, kRequest };

// Slot::SecondTopic is left out because it holds either the question about a job or the offer of
// meat.
constexpr Topic kTopics[] = {
    {Slot::Refusal, "How are things in the village going?", kVillage},
    {Slot::Class, "What do you think about war?", kWar},
    {Slot::FirstTopic, "Can you tell me about bandits?", kBandits},
};
constexpr std::string_view kAboutJob = "Where I can find job?";
constexpr std::string_view kHaveMeat = "I have meat for you";
constexpr std::string_view kAboutScroll = "Do you know something about Dragon scroll?";
constexpr std::string_view kGatherSoldiers = "Gather soldiers";

constexpr int kMeatWanted = 10;
// The refusal text in HeadOfVillageAboutScroll spells out this number, so the two have to change
// together. A prestige of 49 is turned away, 50 is enough.
constexpr int kTrustedPrestige = 50;

// From the front of the bag, and only the whole ten.
void TakeMeat(Inventory& bag) {
  // Without this check a short supply would be partly taken before the loop ran out of slots.
  if (bag.Count(item_key::kMeat) < kMeatWanted) return;
  int owed = kMeatWanted;
  for (const Handle<SlotInfo>& slot : bag.images) {
    if (owed == 0 || !slot->item || slot->item->itemName != item_key::kMeat) continue;
    // With stacks of 4 and 7, the first gives 4 and leaves 6 owed, the second gives 6 and keeps 1.
    const int taken = std::min(owed, slot->amountOfItems);
    bag.Remove(*slot, taken);
    owed -= taken;
  }
}

}  // namespace

void DialogueManager::GreetHeadOfVillage() {
  Say(ByClass(kToPaladin, kToRobber, kToMage));
  if (Game().headOfBanditKilled)
    Say("Thank you for your help with the bandits. You are always welcome in our village");
  OfferHeadOfVillageTopics();
  // Comes after the topics, which put the job question in this same slot.
  if (Quests().headOfVillageQuest.isActive && Carries(item_key::kMeat, kMeatWanted))
    Offer(Slot::SecondTopic, kHaveMeat);
  if (!knowAboutScroll) {
    Offer(Slot::Quest, kAboutScroll);
  } else if (!villageGuardStageOne) {
    Offer(Slot::Quest, kGatherSoldiers);
  }
}

void DialogueManager::OfferHeadOfVillageTopics() {
  OfferTopics(kTopics);
  Offer(Slot::SecondTopic, kAboutJob);
}

void DialogueManager::AnswerHeadOfVillage() {
  if (Answered(kAboutJob)) {
    HeadOfVillageAboutJob();
  } else if (Refused(kSupply)) {
    Say("Sad.Anything else?");
    Withdraw({Slot::Quest});
    OfferHeadOfVillageTopics();
  } else if (Accepted(kSupply)) {
    Say("Thanks!I will be waiting for you here");
    TakeQuest(kSupply);
    OfferHeadOfVillageTopics();
  } else if (Answered(kHaveMeat)) {
    HeadOfVillageFinishQuest();
  } else if (Answered(kAboutScroll)) {
    HeadOfVillageAboutScroll();
  } else if (Answered(kGatherSoldiers)) {
    Say("Good.Talk to the head of the guard at the meeting place when you are ready");
    // From here on the greeting no longer offers to gather soldiers, and the head of the guard can
    // be asked to attack.
    villageGuardStageOne = true;
    Withdraw({Slot::Quest});
    Quests().MainQuestVillageGuardMove();
  } else {
    AnswerTopic(kTopics);
  }
}

void DialogueManager::HeadOfVillageAboutJob() {
  // Once his own quest has been taken he sends the player on to other villagers instead of
  // offering it again.
  if (headOfVillageTakeQuest) {
    Say("Ask hunters and just villagers. I'm sure someone will find a job for you. Contact the head of the "
        "guard, the priest, the head of the hunters and the librarian. Also ask ordinary people.");
  } else {
    Say(kRequest);
    OfferQuest(kSupply);
  }
}

void DialogueManager::HeadOfVillageFinishQuest() {
  Quest& quest = Quests().headOfVillageQuest;
  if (!quest.isActive) return;
  OfferHeadOfVillageTopics();
  // A false result returns before any meat is removed, and the topics are already back on the
  // buttons.
  if (!HandIn(quest, "Thanks for your help!This will help us in winter")) return;
  TakeMeat(The<Inventory>());
  WriteLineSlots(GetScene(), StoryEvent::VillageSupplied);
}

void DialogueManager::HeadOfVillageAboutScroll() {
  if (The<PlayerController>().prestige < kTrustedPrestige) {
    // Leaves knowAboutScroll false, so the question is offered again at the next greeting.
    return Say(
        "I'm sorry, but I don't trust you.Help our village, then we'll talk [You need to have 50 prestige]");
  }
  Say("The scroll was taken away by the head of bandits. It is my brother. My family kept the scroll safe "
      "for a long time here where nobody will think to look for it.He stole it when I went to those "
      "deserters.They terrorize our village within a month.It is necessary to finish it.Tell me when you're "
      "ready. The guard will go to their camp and wait for your order to storm. Visit the Republican and "
      "Royalist camps and help them. Maybe they'll agree to help us.");
  knowAboutScroll = true;
  Offer(Slot::Quest, kGatherSoldiers);
}

}  // namespace valley
