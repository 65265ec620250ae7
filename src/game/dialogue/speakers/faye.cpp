/*
 * Runs the talk with Faye: her topics, the hunt for Solovey and the donation that closes it.
 * GreetFaye sets the opening answers and AnswerFaye routes a click by its label. Reporting the
 * outcome leads to FayeFinishQuest, which only asks for the donation; FayeHelpSister then settles
 * the reward and hands the quest in. The quest's stage and the flags in QuestManager decide what
 * is on offer.
 */
#include "game/core/game_manager.h"
#include "game/core/services.h"
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/line_slots.h"
#include "game/player/player_controller.h"

namespace valley {
namespace {

using namespace AchievementIds;
using acceptance::kFindTraitor;

enum Line : size_t {
  kFirstGreeting,
  kRequest,
  kThanks,
  kGreeting,
  kEmptyVillage,
  kThanksToPaladin,
  kRepublicans,
  kCivilWar,
  kRoyalists,
  kOpinion,
  kCourseOfWar,
  kBackToTopics,
  kHerself,
  kVillage,
  kValley,
  kBensPlace
};

constexpr std::string_view kWhyEmpty = "Why village is so empty?";
constexpr Topic kTopics[] = {
    {Slot::Refusal, kWhyEmpty, kEmptyVillage},
    {Slot::Class, "Can say me something about yourself?", kHerself},
    {Slot::FirstTopic, "What can I find in this village?", kVillage},
    {Slot::SecondTopic, "What can I find in this valley?", kValley},
};

// The empty village leads on to the war. Two of those questions take turns on one slot.
constexpr std::string_view kWhatWar = "Сivil War?";
constexpr std::string_view kWhatOpinion = "What do you think about this war?";
// Uses the same four slots as kTopics, so offering one set replaces the other.
constexpr Topic kWarTopics[] = {
    {Slot::Refusal, "Republicans?", kRepublicans},
    {Slot::Class, "Royalists?", kRoyalists},
    {Slot::FirstTopic, kWhatWar, kCivilWar},
    {Slot::SecondTopic, "How is war going?", kCourseOfWar},
};
constexpr std::string_view kOtherQuestions = "Let's back to another questions";
constexpr std::string_view kAboutBensPlace = "Do you know something about \"Ben's place\"?";

// What became of Solovey.
struct Outcome {
  std::string_view report, reply;
  Achievement achievement;
  int extraPrestige;
};
constexpr Outcome kArrested{"He is arrested",
                            "Thanks for your service.We are collection money for treatment for Solovey's "
                            "sister.Will you give 50 coins?",
                            achievement_solovey_arrested, 10};
constexpr Outcome kDead{"He is dead",
                        "It is sad,but he deserved this.However,we are collection money for treatment for "
                        "Solovey's sister.Will you give 50 coins?",
                        achievement_kill_solovey, 0};
constexpr Outcome kLost{
    "I lost him",
    "What?Sorry,but I can't give you reward for this job.It is a huge lose for us.However,we are collection "
    "money for treatment for Solovey's sister.Will you give 50 coins?",
    achievement_solovey_runned_away, 0};

// Arrest is the fallback when neither flag is set, so the result means something only once the
// hunt is over. Callers compare the address of the result with kLost, so it has to stay a
// reference to these constants and not become a copy.
const Outcome& OutcomeOf(const QuestManager& quests) {
  return quests.soloveyRunnedAway ? kLost : quests.soloveyKilled ? kDead : kArrested;
}

constexpr int kDonation = 50, kPrestigeForDonation = 10;

// A traitor who got away earns nothing but the experience. The donation comes out of the gold either way.
void SettleRewards(Quest& quest, const Outcome& outcome, bool donates) {
  quest.prestigeReward += outcome.extraPrestige + (donates ? kPrestigeForDonation : 0);
  // Zeroing comes between the two donation steps, so for a lost traitor the donation's prestige is
  // wiped but its cost is not: gold goes to 0 and then to -50. For an arrest with a donation,
  // prestige rises by 20 and gold falls by 50.
  if (&outcome == &kLost) quest.goldReward = quest.prestigeReward = quest.skillPoints = 0;
  if (donates) quest.goldReward -= kDonation;
}

}  // namespace

void DialogueManager::GreetFaye() {
  if (fayeTakeQuest) {
    Say(kGreeting);
    OfferFayeTopics();
  } else {
    Say(kFirstGreeting);
    Offer(Slot::Quest, kNeedHelp);
    Offer(Slot::Leave, kBye);
  }
  // Has to follow OfferFayeTopics, which clears the quest slot at this stage.
  if (Quests().fayeQuest.IsAt(traitor_stage::kReport)) Offer(Slot::Quest, OutcomeOf(Quests()).report);
  if (Game().headOfBanditKilled) Say("Thank you for your help with the bandits. We are always happy for you");
}

void DialogueManager::OfferFayeTopics() {
  OfferTopics(kTopics);
  Quests().fayeQuest.IsAt(traitor_stage::kAskFaye) ? Offer(Slot::Quest, kAboutBensPlace)
                                                   : Withdraw({Slot::Quest});
}

void DialogueManager::AnswerFaye() {
  if (Answered(kNeedHelp)) {
    Say(kRequest);
    OfferQuest(kFindTraitor);
    Offer(Slot::Leave, "Sorry,maybe later");
    fayeHelpSaid1 = true;
  } else if (Accepted(kFindTraitor)) {
    FayeQuestChoose();
  } else if (Answered(kAboutBensPlace) && Quests().fayeQuest.IsAt(traitor_stage::kAskFaye)) {
    Say(kBensPlace);
    Withdraw({Slot::Quest});
    Quests().FayeQuestBensPlace();
  } else if (Answered(OutcomeOf(Quests()).report)) {
    FayeFinishQuest();
  } else if (fayeYesNoAnswers && (Answered("Yes") || Answered("No"))) {
    FayeHelpSister(Answered("Yes"));
  } else {
    // Both calls are needed for the question about the empty village: the first gives her reply,
    // the second opens the questions about the war.
    AnswerTopic(kTopics);
    FayeEmptyVillageDialog();
  }
}

// She has no thanks for those who name a price.
void DialogueManager::FayeQuestChoose() {
  TakeQuest(kFindTraitor);
  if (fayeQuestSimpleChoosed) Say(kThanks);
  if (fayeQuestPaladinChoosed) Say(kThanksToPaladin);
  fayeHelpSaid2 = true;
  OfferFayeTopics();
}

void DialogueManager::FayeEmptyVillageDialog() {
  // Replies to the questions in kWarTopics. The one about her opinion is not in that table, so its
  // line is said separately below.
  AnswerTopic(kWarTopics);
  if (Answered(kWhyEmpty)) {
    OfferTopics(kWarTopics);
    Offer(Slot::Quest, kOtherQuestions);
  } else if (Answered(kWhatWar)) {
    // The opinion question replaces the one just answered, and asking it brings the first one
    // back.
    Offer(Slot::FirstTopic, kWhatOpinion);
  } else if (Answered(kWhatOpinion)) {
    Say(kOpinion);
    Offer(Slot::FirstTopic, kWhatWar);
  } else if (Answered(kOtherQuestions)) {
    Say(kBackToTopics);
    OfferFayeTopics();
  }
}

// Leaves the quest at its stage, so a player who walks away now is offered the same report at the
// next greeting.
void DialogueManager::FayeFinishQuest() {
  Say(OutcomeOf(Quests()).reply);
  Withdraw({Slot::Quest, Slot::FirstTopic, Slot::SecondTopic});
  Offer(Slot::Refusal, "Yes");
  Offer(Slot::Class, "No");
  fayeYesNoAnswers = true;
}

void DialogueManager::FayeHelpSister(bool donates) {
  Quest& quest = Quests().fayeQuest;
  // fayeYesNoAnswers is not cleared here, so this check keeps a "Yes" or "No" from counting at
  // another stage.
  if (!quest.IsAt(traitor_stage::kReport)) return;
  const Outcome& outcome = OutcomeOf(Quests());
  const bool isLost = &outcome == &kLost;
  // Either the reward or the purse must cover the 50 alone; they are not added up. A reward of 60
  // is enough with an empty purse, while for a lost traitor only the purse counts.
  const bool rewardCanPay = !isLost && quest.goldReward >= kDonation;
  if (donates && !rewardCanPay && The<PlayerController>().gold < kDonation)
    return Say("You don't have enough money");
  // Comes before the first lasting change. SettleRewards adds to the quest's fields, so running it
  // again after a failed attempt would count the bonus twice.
  if (!HasRoomFor(quest)) return;

  if (donates) {
    soloveySisterHelped = true;
    AchievementsReporter::UnlockRegular(GetEngine(), achievement_help_sister);
    Game().StartRoutine(&GameManager::TakeRewardFromSister);
  }
  SettleRewards(quest, outcome, donates);
  HandIn(quest, "Do you want to ask something?");
  AchievementsReporter::UnlockRegular(GetEngine(), outcome.achievement);
  // A killed Solovey counts as caught here. The two events fill the same slots of guards and
  // villagers, while TraitorFound adds the merchant's line in either case.
  WriteLineSlots(GetScene(), isLost ? StoryEvent::TraitorEscaped : StoryEvent::TraitorCaught);
  WriteLineSlots(GetScene(), StoryEvent::TraitorFound);
  // Puts the topics back over "Yes" and "No".
  OfferFayeTopics();
}

}  // namespace valley
