/*
 * Runs the talk with the head of the hunters, who gives the mushroom quest, takes the mushroom
 * back and also trades. The greeting fills the slots from the quest's stage, and the answering
 * method tries his special labels before falling back to the plain topics. Trading goes through
 * ShowYourGoods, which the merchant uses as well.
 */
#include "game/core/game_manager.h"
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/line_slots.h"
#include "names/items.h"

namespace valley {
namespace {

using acceptance::kMushroom;

enum Line : size_t { kGreeting, kHimself, kForest, kWar };

constexpr Topic kTopics[] = {
    {Slot::Refusal, "Who are you?", kHimself},
    {Slot::FirstTopic, "What can I find in forest?", kForest},
    {Slot::SecondTopic, "What do you think about civil war?", kWar},
};
constexpr std::string_view kHaveMushroom = "I have mushroom";

}  // namespace

void DialogueManager::GreetHeadOfHunters() {
  Say(kGreeting);
  if (Game().headOfBanditKilled) Say("Thank you for your help with the bandits.We took revenge on Brad");
  OfferTopics(kTopics);
  // Kept out of kTopics because it opens the market window instead of speaking a line; it has to
  // be offered again wherever the topics are restored.
  Offer(Slot::Class, kShowGoods);
  if (!headOfHuntersTakeQuest) Offer(Slot::Quest, kNeedHelp);
  if (Quests().headOfHuntersQuest.IsAt(mushroom_stage::kMushroomFound)) Offer(Slot::Quest, kHaveMushroom);
}

void DialogueManager::AnswerHeadOfHunters() {
  if (Answered(kNeedHelp)) {
    Say("According to legend, every 10 years a special mushroom appears in the forest, which is said to have "
        "a connection with Artelis. A gentleman from the Сapital is ready to help us with food if we give it "
        "to him. Bring me a mushroom and I will give you a generous reward");
    OfferQuest(kMushroom);
  } else if (Refused(kMushroom)) {
    // His offer stands.
    Say("Sad.Tell me if you change your mind");
    OfferTopics(kTopics);
    Offer(Slot::Class, kShowGoods, ClassTint());
  } else if (Accepted(kMushroom)) {
    Say("Look for a mushroom in the west. According to legend, it will be \"under the green darkness\"");
    TakeQuest(kMushroom);
    OfferTopics(kTopics);
    Offer(Slot::Class, kShowGoods);
  } else if (Answered(kHaveMushroom)) {
    HeadOfHuntersFinishQuest();
  } else if (Answered(kShowGoods)) {
    ShowYourGoods();
  } else {
    AnswerTopic(kTopics);
  }
}

void DialogueManager::HeadOfHuntersFinishQuest() {
  Quest& quest = Quests().headOfHuntersQuest;
  if (!quest.isActive) return;
  // The button goes before the reward is tried, so after a failed hand-in the answer returns
  // through the greeting, while the quest is still at kMushroomFound.
  Withdraw({Slot::Quest});
  if (!HandIn(quest, "Thank you! With this we will be able to survive the winter. Here is your reward"))
    return;
  // Reached only once HandIn has succeeded, so a failed attempt does not cost the player the
  // mushroom.
  HandOver(item_key::kArtelisMushroom);
  WriteLineSlots(GetScene(), StoryEvent::MushroomBrought);
}

}  // namespace valley
