/*
 * Runs the talk with the republican commander by adding one errand, fetching the royalists'
 * orders, to behaviour shared with the other commander. The kRepublicans table tells the shared
 * code what to say and which QuestManager members to use. Greeting and answering handle the
 * errand's own labels here and pass the rest on.
 */
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/speakers/commander.h"
#include "names/items.h"

namespace valley {
namespace {

using acceptance::kGetOrders;

// Members of QuestManager are named by address, so the shared commander code can serve either side
// without knowing which one it has.
constexpr Faction kRepublicans{
    .errand = kGetOrders,
    .battle = acceptance::kAssault,
    .invitation = "We gather near their camp if you want to join",
    .whenRefused = "If you change your mind, come here. We don't have a lot of time",
    .whenJoined = "Great. See you at their camp",
    .parting = "Let's go",
    .battleCry = "For the Republic!",
    .duringBattle = "For the republic!",
    .enemiesKilled = &QuestManager::killedRoyalists,
    .haggles = true,
    .victory = StoryEvent::RoyalistsDestroyed,
    .rally = &QuestManager::HeadOfRepublicansSecondQuestStageZero,
    .charge = &QuestManager::HeadOfRepublicansSecondQuestStageOne,
    .helpVillage = &QuestManager::MainQuestRepublicanStageOne,
};

constexpr std::string_view kHaveOrders = "I have orders";

}  // namespace

void DialogueManager::GreetHeadOfRepublicans() {
  // At the rally the shared greeting has done everything, and none of the camp's answers are
  // added.
  if (GreetAtRally(kRepublicans)) return;
  GreetCommander(kRepublicans);
  if (Quests().headOfRepublicansQuest.IsAt(orders_stage::kOrdersObtained)) Offer(Slot::Quest, kHaveOrders);
}

void DialogueManager::AnswerHeadOfRepublicans() {
  if (Answered(kNeedHelp)) {
    OfferGetOrders();
  } else if (Accepted(kGetOrders)) {
    Say("Great!I will be waiting for you here");
    TakeQuest(kGetOrders);
    OfferCommanderTopics();
  } else if (Answered(kHaveOrders)) {
    FinishGetOrders();
  } else {
    // A refusal of the errand also ends up here; the shared code knows it through the table's
    // errand field.
    AnswerCommander(kRepublicans);
  }
}

void DialogueManager::OfferGetOrders() {
  const std::string request =
      "Help? Yes, we need an ordinary person. We don't know what Republicans plan to do and it confuses us a "
      "little. We need their orders from the high command. We have the spy there, talk to him, he will tell "
      "you how to get them.";
  Say(request + ByClass(" Or, you are a paladin? There are rumors that the Order supports royalists. Tell "
                        "that you came on orders. They will believe you",
                        " Or can you try to steal them ...", ""));
  OfferQuest(kGetOrders);
  // A player who already has the orders can skip the errand: two slots get the same label, and a
  // click on either leads to FinishGetOrders.
  if (!Carries(item_key::kRoyalistsOrders)) return;
  Offer(Slot::Quest, kHaveOrders);
  Offer(Slot::Class, kHaveOrders, ClassTint());
}

// Perhaps straight from the offer, without the quest ever having been taken.
void DialogueManager::FinishGetOrders() {
  Quest& quest = Quests().headOfRepublicansQuest;
  OfferCommanderTopics();
  // Checked before the choice is applied and the quest marked as taken, so a lack of room leaves
  // both untouched.
  if (!HasRoomFor(quest)) return;
  quest.ApplyChoice(ClickedChoice());
  // Coming straight from the offer, TakeQuest has not run, so the flag is set here.
  headOfRepublicansTakeQuest = true;
  HandIn(
      quest,
      "There are traitors among us. We will pass this information to the main camp. By the way, we need "
      "another person to storm the camp of the royalists. Tell me if you want to join. Here is your reward");
  HandOver(item_key::kRoyalistsOrders);
  WriteLineSlots(GetScene(), StoryEvent::OrdersBrought);
  Offer(Slot::Quest, kWantToJoin);
}

}  // namespace valley
