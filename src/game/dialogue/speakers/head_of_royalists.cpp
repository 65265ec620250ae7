/*
 * Runs the talk with the royalist commander, built on the same shared commander code as the
 * republican one and set up by the kRoyalists table. Two stories meet in it: his own errand to
 * unmask a traitor, and the republicans' errand, whose player comes here posing as a messenger to
 * hear the plans. His errand is answered through Slot::Quest, the messenger's lie through
 * Slot::Refusal.
 */
#include "game/core/game_manager.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/speakers/commander.h"
#include "names/items.h"

namespace valley {
namespace {

using acceptance::kTraitor;

constexpr Faction kRoyalists{
    .errand = kTraitor,
    .battle = acceptance::kStorm,
    .invitation = "Okay. Then let's go?",
    .whenRefused = kComeBackLater,
    .whenJoined = "Good.Let's talk at the meeting point",
    .parting = "",
    .battleCry = "For the King!",
    .duringBattle = "For the King!",
    .enemiesKilled = &QuestManager::killedRepublicans,
    .haggles = false,
    .victory = StoryEvent::RepublicansDestroyed,
    .rally = &QuestManager::HeadOfRoyalistsSecondQuestStageZero,
    .charge = &QuestManager::HeadOfRoyalistsSecondQuestStageOne,
    .helpVillage = &QuestManager::MainQuestRoyalistsStageOne,
};

// The same constants are offered and later compared with the click, so a label's wording can
// change here without breaking the match.
constexpr std::string_view kHaveProof = "I have information about traitor";
constexpr std::string_view kSpyIsDead = "He is dead";
constexpr std::string_view kOnOrders = "I arrived on orders";

// A paladin is believed even before the patrol, whom anyone else has to stand in for, has been searched.
bool PosesAsPaladin(const GameManager& game, const QuestManager& quests) {
  return game.playerClass == PlayerClass::Paladin &&
         quests.headOfRepublicansQuest.IsBetween(orders_stage::kTaken, orders_stage::kPatrolKilled);
}

}  // namespace

void DialogueManager::GreetHeadOfRoyalists() {
  if (GreetAtRally(kRoyalists)) return;
  GreetCommander(kRoyalists);
  const Quest& traitor = Quests().headOfRoyalistsQuest;
  // Proof comes in two ways: the traitor has been found out, or the quest is merely taken but the
  // player already carries the republicans' orders.
  if (traitor.IsAt(spy_stage::kFoundOut) ||
      (traitor.IsAt(spy_stage::kTaken) && Carries(item_key::kRepublicansOrders)))
    Offer(Slot::Quest, kHaveProof);
  if (traitor.IsAt(spy_stage::kDead)) Offer(Slot::Quest, kSpyIsDead);
  // The paladin's early chance is tinted as a class answer; once the patrol has been searched, the
  // plain one is open to everybody.
  if (PosesAsPaladin(Game(), Quests())) Offer(Slot::Refusal, kOnOrders, ClassTint());
  if (Quests().headOfRepublicansQuest.IsAt(orders_stage::kPatrolSearched)) Offer(Slot::Refusal, kOnOrders);
}

void DialogueManager::AnswerHeadOfRoyalists() {
  if (Answered(kNeedHelp)) {
    OfferTraitor();
  } else if (Accepted(kTraitor)) {
    Say("Fine.You need to talk to the head of the village guard.He commanded this detachment before me");
    TakeQuest(kTraitor);
    OfferCommanderTopics();
    // Repeats the greeting's check, because orders picked up before the quest was taken would
    // otherwise count only in the next conversation.
    if (Carries(item_key::kRepublicansOrders)) Offer(Slot::Quest, kHaveProof);
  } else if (Answered(kHaveProof)) {
    Say("I knew that... Eliminate him");
    Withdraw({Slot::Quest});
    Quests().HeadOfRoyalistsQuestStageTwo();
  } else if (Answered(kSpyIsDead)) {
    FinishTraitor();
  } else if (Answered(kOnOrders)) {
    HeadOfRoyalistsOnOrders();
  } else {
    AnswerCommander(kRoyalists);
  }
}

void DialogueManager::OfferTraitor() {
  const std::string suspicion =
      "I suspect that the guy who stands near a stone on the right.The group consists of 5 people.But he "
      "told that we are the main group therefore reinforcements were sent to us.Find out, whether really he "
      "is the traitor.";
  // The hint depends on the class: a paladin gets none, a robber is pointed to the pocket and a
  // mage to talking.
  Say(suspicion + ByClass("", "Maybe he has evidence in his pocket",
                          "By the way, Republicans have a lot of respect for magicians. Try to talk to him"));
  OfferQuest(kTraitor);
}

void DialogueManager::FinishTraitor() {
  Quest& quest = Quests().headOfRoyalistsQuest;
  if (!quest.isActive) return;
  // On failure the orders stay with the player and the invitation to join is not made; the answer
  // about the dead spy remains.
  if (!HandIn(quest,
              "Good job. Here's your reward. If you want to show Republicans their place, let me know"))
    return;
  HandOver(item_key::kRepublicansOrders);
  WriteLineSlots(GetScene(), StoryEvent::SpyUnmasked);
  Offer(Slot::Quest, kWantToJoin);
}

void DialogueManager::HeadOfRoyalistsOnOrders() {
  // Chosen before the republicans' quest is touched below, since the disguise is judged by that
  // quest's stage.
  const std::string welcome = PosesAsPaladin(Game(), Quests())
                                  ? "Paladin? I thought it was just a rumor. But it's a great disguise, "
                                    "because no one will interfere with the paladin."
                                  : "Yes, of course.";
  Say(welcome +
      " At night, our troops must destroy the Republican reconnaissance groups in the valley. After that, "
      "our agents in the main Republican camp will carry out a sabotage. While they are engaged in sabotage. "
      "Our troops will approach their camp and start storming.Pass it on to others to track down and destroy "
      "reconnaissance teams");
  // Takes the answer away so that the plans are not reported twice in one conversation.
  Withdraw({Slot::Refusal});
  Quests().HeadOfRepublicansQuestStageFour();
}

}  // namespace valley
