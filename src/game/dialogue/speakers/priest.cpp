/*
 * Runs the talk with the priest, whose answers about the gods and whose one quest depend on the
 * player being a paladin. The greeting and the quest's branches restore the menu through
 * OfferPriestTopics, and other clicks are looked up in the same class-dependent topics.
 */
#include "game/core/game_manager.h"
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/line_slots.h"

namespace valley {
namespace {

using acceptance::kShrine;

enum Line : size_t {
  kToMage,
  kToPaladin,
  kToRobber,
  kWar,
  kOrder,
  kBamur,
  kArtelitToPaladin,
  kBamurToPaladin,
  kArtelit
};

// He speaks more freely of the gods to one of the Order.
std::array<Topic, 4> Topics(const GameManager& game) {
  const bool toPaladin = game.playerClass == PlayerClass::Paladin;
  return {{
      {Slot::Refusal, "What about Order?", kOrder},
      {Slot::Class, "What do you think about war?", kWar},
      {Slot::FirstTopic, "Сan you tell me about Bamur?", toPaladin ? kBamurToPaladin : kBamur},
      {Slot::SecondTopic, "Can you tell me about Artelit", toPaladin ? kArtelitToPaladin : kArtelit},
  }};
}
constexpr std::string_view kHaveSpoken = "I have spoken with Artelit...";

}  // namespace

void DialogueManager::GreetPriest() {
  Say(ByClass(kToPaladin, kToRobber, kToMage));
  if (Game().headOfBanditKilled) Say("The bandits went against the will of Artelit. He destroyed them");
  OfferPriestTopics();
  // Follows the topics because they may put the request for work in this same slot.
  if (Quests().paladinSpecialQuest.IsAt(shrine_stage::kStoneHeard)) Offer(Slot::Quest, kHaveSpoken);
}

void DialogueManager::OfferPriestTopics() {
  OfferTopics(Topics(Game()));
  // Other classes never see the offer, and a paladin no longer does once the quest is taken.
  if (Game().playerClass == PlayerClass::Paladin && !priestSpecialQuestTake)
    Offer(Slot::Quest, kNeedHelp, ClassTint());
}

void DialogueManager::AnswerPriest() {
  if (Answered(kNeedHelp)) {
    Say("A few days ago, the mountain temple was captured by the soldiers of Bamur.I hear their disgusting "
        "influence right here.Please kill them until they gain strength");
    OfferQuest(kShrine);
  } else if (Refused(kShrine)) {
    Say("Come back if you change your mind.It's your duty");
    OfferPriestTopics();
  } else if (Accepted(kShrine)) {
    Say("Thank you. May Artelit protect you");
    TakeQuest(kShrine);
    OfferPriestTopics();
  } else if (Answered(kHaveSpoken)) {
    // Withdrawn before the reward is tried; if that fails, the greeting offers the answer again
    // while the quest is still at kStoneHeard.
    Withdraw({Slot::Quest});
    if (!HandIn(Quests().paladinSpecialQuest,
                "You know, I believe you. I felt it a few weeks ago. Something has changed. Go to the "
                "Capital region. You have to talk to Her Holiness"))
      return;
    WriteLineSlots(GetScene(), StoryEvent::ShrineCleansed);
  } else {
    AnswerTopic(Topics(Game()));
  }
}

}  // namespace valley
