// What the two factions' commanders have in common.
#include "game/dialogue/speakers/commander.h"
#include "game/core/game_manager.h"
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue_manager.h"

namespace valley {
namespace {

enum Line : size_t { kToMage, kToPaladin, kToRobber, kWar, kCourseOfWar, kCountry };

constexpr Topic kTopics[] = {
    {Slot::Class, "What do you think about war?", kWar},
    {Slot::FirstTopic, "How's the war going?", kCourseOfWar},
    {Slot::SecondTopic, "What do you see the country after the war?", kCountry},
};
constexpr std::string_view kWeDidIt = "We did it!";
constexpr std::string_view kAlreadyDead = "They are already dead";
constexpr std::string_view kNeedSoldiers = "We need help with bandits";

constexpr int kSquadSize = 5;
// Nearer than this to his post, the commander has reached the rally.
constexpr float kRallyRadius = 1;

}  // namespace

// True means that the rally or the battle has taken over the greeting and the answers are set.
// False means that nothing was said or offered.
bool DialogueManager::GreetAtRally(const Faction& side) {
  const Quest& battle = Quests().*side.battle.quest;
  if (!battle.IsBetween(battle_stage::kRallying, battle_stage::kFighting)) return false;
  Offer(Slot::Leave, kBye);
  if (battle.IsAt(battle_stage::kFighting)) {
    Say(side.duringBattle);
  } else if (DistanceFromPost() < kRallyRadius) {
    Say("Are you ready?");
    // Takes the place of the goodbye offered above on the same slot.
    Offer(Slot::Leave, "Give me a minute");
    Offer(Slot::Quest, side.battleCry);
  } else {
    Say("We will talk at meeting point");
  }
  return true;
}

// The offers below share the quest slot, so the last condition that holds wins. Their order is
// therefore a ranking, from the errand up to the request for soldiers.
void DialogueManager::GreetCommander(const Faction& side) {
  const Quest& battle = Quests().*side.battle.quest;
  Say(ByClass(kToPaladin, kToRobber, kToMage));
  if (battle.questCompleted && extraWarriorsInArmy && Game().headOfBanditKilled)
    Say("We were happy to help you");
  OfferCommanderTopics();
  // Nobody serves both sides.
  if (!headOfRepublicansTakeQuest && !headOfRoyalistsTakeQuest) Offer(Slot::Quest, kNeedHelp);
  if ((Quests().*side.errand.quest).questCompleted && !(this->*side.battle.taken))
    Offer(Slot::Quest, kWantToJoin);
  if (battle.IsAt(battle_stage::kWon)) Offer(Slot::Quest, kWeDidIt);
  if (battle.questCompleted && knowAboutScroll && !extraWarriorsInArmy) Offer(Slot::Quest, kNeedSoldiers);
}

void DialogueManager::OfferCommanderTopics() {
  // The topics cover the other three slots but not this one, so a refusal left over from a quest
  // offer has to be removed separately.
  Withdraw({Slot::Refusal});
  OfferTopics(kTopics);
}

void DialogueManager::AnswerCommander(const Faction& side) {
  if (Refused(side.errand)) {
    Say(kComeBackLater);
    Offer(Slot::Quest, kNeedHelp);
    OfferCommanderTopics();
  } else if (Answered(kWantToJoin)) {
    OfferBattle(side);
  } else if (Refused(side.battle)) {
    Say(side.whenRefused);
    Offer(Slot::Quest, kWantToJoin);
    OfferCommanderTopics();
  } else if (Accepted(side.battle)) {
    Say(side.whenJoined);
    TakeQuest(side.battle);
    // With a parting line the topics are not offered again; without one the talk goes on.
    side.parting.empty() ? OfferCommanderTopics() : Offer(Slot::Leave, side.parting);
    (Quests().*side.rally)();
  } else if (Answered(side.battleCry)) {
    (Quests().*side.charge)();
    CloseDialogue();
  } else if (Answered(kWeDidIt) || Answered(kAlreadyDead)) {
    FinishBattle(side);
  } else if (Answered(kNeedSoldiers)) {
    Say("Of course. Service for service");
    Withdraw({Slot::Quest});
    // Stops GreetCommander from offering the same request again.
    extraWarriorsInArmy = true;
    (Quests().*side.helpVillage)();
  } else {
    AnswerTopic(kTopics);
  }
}

// The shortcut needs a battle without an entry and exactly five dead enemies. With four, the
// ordinary invitation stands.
void DialogueManager::OfferBattle(const Faction& side) {
  Say(side.invitation);
  OfferQuest(side.battle);
  // Only a battle that nobody was asked to fight can be over already.
  if ((Quests().*side.battle.quest).entry || Quests().*side.enemiesKilled != kSquadSize) return;
  Offer(Slot::Quest, kAlreadyDead);
  Offer(Slot::Class, kAlreadyDead, ClassTint());
}

// Serves both a battle won on request and one that was over beforehand. If HasRoomFor fails, the
// reward, the flag and the victory lines are still untouched.
void DialogueManager::FinishBattle(const Faction& side) {
  Quest& battle = Quests().*side.battle.quest;
  Withdraw({Slot::Quest});
  if (Answered(kAlreadyDead)) Withdraw({Slot::Class});
  if (!HasRoomFor(battle)) return;
  // There is no battle left to turn down.
  Withdraw({Slot::Refusal});
  // The choice alters the reward, so it has to be applied before the quest is handed in.
  if (side.haggles) battle.ApplyChoice(ClickedChoice());
  // A battle that was already over skips TakeQuest in AnswerCommander. Without the flag,
  // GreetCommander would offer to join it again.
  this->*side.battle.taken = true;
  HandIn(battle, "Good job.Thanks for your help.Tell me,if you want something");
  WriteLineSlots(GetScene(), side.victory);
  if (knowAboutScroll) Offer(Slot::Quest, kNeedSoldiers);
}

}  // namespace valley
