/*
 * Runs the talk with the head of the guard in two steps: the greeting chooses which answers to
 * offer from quest stages and story flags, and the answering method matches the click against the
 * same label constants. His story answers share Slot::Quest, so the greeting's conditions decide
 * what the player can bring up. The flag villageGuardStageOne, set in the village head's dialogue,
 * ends his offer of work and opens the attack; armyStageTwo then closes the attack.
 */
#include "game/core/game_manager.h"
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/line_slots.h"

namespace valley {
namespace {

using acceptance::kKillBandits;

// Positions in the speaker's list of sentences, so the order here has to match the dialogue data.
enum Line : size_t {
  kToPaladin,
  kToRobber,
  kToMage,
  kSupport,
  kLeading,
  kTower,
  kCourse,
  kRequest,
  kRefused,
  kAccepted
};

constexpr Topic kTopics[] = {
    {Slot::Refusal, "Tell me about course of war", kCourse},
    {Slot::Class, "Who is leading in war now?", kLeading},
    {Slot::FirstTopic, "What is this tower?", kTower},
    {Slot::SecondTopic, "Who do you support?", kSupport},
};
constexpr std::string_view kLetsDoThis = "Let's do this";
constexpr std::string_view kTowerIsFree = "Well,we did it";
constexpr std::string_view kAboutRoyalists = "I want to talk about royalists...";
constexpr std::string_view kBattleCry = "For the village!";

// Nearer than this to his post at the muster, he is ready to attack.
constexpr float kMusterRadius = 2;

}  // namespace

void DialogueManager::GreetHeadOfGuard() {
  Say(ByClass(kToPaladin, kToRobber, kToMage));
  if (Game().headOfBanditKilled) Say("Good work. Now we can relax");
  OfferTopics(kTopics);
  if (!headOfGuardTakeQuest && !villageGuardStageOne) Offer(Slot::Quest, kNeedHelp);
  if (Quests().headOfRoyalistsQuest.IsAt(spy_stage::kTaken)) Offer(Slot::Quest, kAboutRoyalists);
  if (Quests().headOfGuardQuest.IsAt(tower_stage::kTowerFreed)) Offer(Slot::Quest, kTowerIsFree);
  // The comparison is strict: at a distance of 1.9 the battle cry is offered, at exactly 2 it is
  // not.
  if (villageGuardStageOne && !armyStageTwo && DistanceFromPost() < kMusterRadius)
    Offer(Slot::Quest, kBattleCry);
}

void DialogueManager::AnswerHeadOfGuard() {
  if (Answered(kNeedHelp)) {
    Say(kRequest);
    OfferQuest(kKillBandits);
  } else if (Refused(kKillBandits)) {
    Say(kRefused);
    Offer(Slot::Quest, kNeedHelp);
    OfferTopics(kTopics);
  } else if (Accepted(kKillBandits)) {
    Say(kAccepted);
    TakeQuest(kKillBandits);
    Withdraw({Slot::Leave});
    Offer(Slot::Quest, kLetsDoThis);
  } else if (Answered(kLetsDoThis)) {
    CloseDialogue();
  } else if (Answered(kTowerIsFree)) {
    HeadOfGuardFinishQuest();
  } else if (Answered(kAboutRoyalists)) {
    HeadOfGuardAboutRoyalists();
  } else if (Answered(kBattleCry)) {
    HeadOfGuardAttack();
  } else {
    AnswerTopic(kTopics);
  }
}

void DialogueManager::HeadOfGuardFinishQuest() {
  Quest& quest = Quests().headOfGuardQuest;
  if (!quest.isActive) return;
  // A false result returns before the button is withdrawn and the story lines are written, so the
  // answer stays there to be clicked again.
  if (!HandIn(quest, "Of course, here is your reward. Do you want to know something else?")) return;
  Withdraw({Slot::Quest});
  WriteLineSlots(GetScene(), StoryEvent::TowerFreed);
}

void DialogueManager::HeadOfGuardAboutRoyalists() {
  Say("6 people? This can not be. I was aware of the details of the operation. 5 people is the maximum. Pass "
      "it to the new commander");
  // With his own quest already taken the slot is cleared; otherwise the request for work replaces
  // the answer just used.
  headOfGuardTakeQuest ? Withdraw({Slot::Quest}) : Offer(Slot::Quest, kNeedHelp);
  Quests().HeadOfRoyalistsQuestStageOne();
}

// The guards attack with a faction's soldiers or without.
void DialogueManager::HeadOfGuardAttack() {
  QuestManager& quests = Quests();
  // Two separate checks rather than alternatives: a faction joins when its second quest is
  // completed, and neither does without extraWarriorsInArmy.
  if (extraWarriorsInArmy && quests.headOfRoyalistsSecondQuest.questCompleted)
    quests.MainQuestRoyalistsStageTwo();
  if (extraWarriorsInArmy && quests.headOfRepublicansSecondQuest.questCompleted)
    quests.MainQuestRepublicanStageTwo();
  quests.MainQuestVillageGuardMoveTwo();
  armyStageTwo = true;
  Say(kBattleCry);
  Withdraw({Slot::Quest});
}

}  // namespace valley
