/*
 * Runs the talk with the librarian, who offers a survey that becomes a scored quiz and, to mages,
 * a quest about an old book. Taking the survey turns her book question into a ready answer, which
 * starts the quiz. While it runs, clicks go to AnswerQuestion, with page_ holding the question and
 * surveyCorrectAnswers the score. After the last question the score sets the quest's rewards
 * before they are paid.
 */
#include "game/core/game_manager.h"
#include "game/core/labels.h"
#include "game/dialogue/acceptances.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/line_slots.h"
#include "game/dialogue/quiz.h"
#include "names/items.h"

namespace valley {
namespace {

using acceptance::kCrypt;
using acceptance::kSurvey;

// The classes are listed in another order than ByClass takes them, so pass these by name and not
// by position.
enum Line : size_t {
  kToRobber,
  kToMage,
  kToPaladin,
  kLibrary,
  kSurveyOffer,
  kHerself,
  kWar,
  kRefused,
  kSurveyTaken,
  kCryptOffer
};

constexpr Topic kTopics[] = {
    {Slot::Class, "Where is library?", kLibrary},
    {Slot::FirstTopic, "You don't live here,do you?", kHerself},
    {Slot::SecondTopic, "What do you think about civil war?", kWar},
};
constexpr std::string_view kWhichBooks = "Which books do you have?";
constexpr std::string_view kReady = "I'm ready";
constexpr std::string_view kHaveBook = "I have something interesting...";

struct Grade {
  int score, prestige, gold, experience;
};
// Below a pass, the survey's own rewards stand.
constexpr Grade kPass{5, 10, 100, 250}, kFullMarks{10, 15, 200, 500};

void SettleRewards(Quest& survey, int score, QuestChoice choice) {
  const bool passed = score >= kPass.score;
  if (passed) {
    // Scores of 5 to 9 bring prestige 10, gold 100 and experience 250; exactly 10 brings 15, 200
    // and 500.
    const Grade& grade = score == kFullMarks.score ? kFullMarks : kPass;
    survey.prestigeReward = grade.prestige;
    survey.goldReward = grade.gold;
    survey.experienceReward = grade.experience;
  }
  // What a mage learns has to be earned.
  const int ownSkillPoints = survey.skillPoints;
  survey.ApplyChoice(choice);
  if (choice == QuestChoice::Mage) survey.skillPoints = passed ? 1 : ownSkillPoints;
}

std::string Verdict(int score, QuestChoice choice) {
  const char* remark = choice == QuestChoice::Mage ? " This is the best result! Here is your reward"
                       : score >= kPass.score      ? "Here is your reward"
                                                   : "Sorry, but that's not enough to reward";
  return fmt::format("You have {} correct answers.{}", score, remark);
}

}  // namespace

void DialogueManager::GreetLibrarian() {
  Say(ByClass(kToPaladin, kToRobber, kToMage));
  if (Game().headOfBanditKilled)
    Say("Thank you for your help with the bandits.Now I can leave the valley safely");
  OfferLibrarianTopics();
  // Has to follow the topics, which either fill Slot::Quest or clear it.
  if (Quests().librarianSpecialQuest.IsAt(crypt_stage::kBookFound)) Offer(Slot::Quest, kHaveBook);
}

void DialogueManager::OfferLibrarianTopics() {
  OfferTopics(kTopics);
  // True between taking the survey and completing it, so a quiz that could not be rewarded can be
  // run again.
  const bool isExamDue = librarianSurveyTakeQuest && !Quests().librarianSurveyQuest.questCompleted;
  Offer(Slot::Refusal, isExamDue ? kReady : kWhichBooks);
  // The withdrawal also clears an answer left over from an earlier step, such as a finished crypt
  // quest.
  Game().playerClass == PlayerClass::Mage && !librarianSpecialTakeQuest
      ? Offer(Slot::Quest, kNeedHelp, ClassTint())
      : Withdraw({Slot::Quest});
}

void DialogueManager::AnswerLibrarian() {
  // Only the quiz cannot be left.
  if (!ButtonOf(Slot::Leave).IsActive()) return AnswerQuestion();
  // Tested before the bare kWhichBooks branch, which would otherwise catch the click and offer the
  // survey again.
  if (Answered(kWhichBooks) && librarianSurveyTakeQuest) {
    Say("Did you pass the test without repetition?Here is a book on the history of Lavania and the history "
        "of Artholis. There is also a text about the gods and our valley.");
  } else if (Answered(kWhichBooks)) {
    Say(kSurveyOffer);
    OfferQuest(kSurvey);
  } else if (Refused(kSurvey) || Refused(kCrypt)) {
    Say(kRefused);
    OfferLibrarianTopics();
  } else if (Accepted(kSurvey)) {
    Say(kSurveyTaken);
    TakeQuest(kSurvey);
    OfferLibrarianTopics();
  } else if (Answered(kReady)) {
    // Reset at the start of a run, so points from an earlier one do not add up.
    surveyCorrectAnswers = 0;
    // Hiding Leave is also what tells AnswerLibrarian that a quiz is running, so it has to happen
    // before the first answer is clicked.
    Withdraw({Slot::Leave, Slot::Quest});
    AskQuestion(0);
  } else if (Answered(kNeedHelp)) {
    OfferCrypt();
  } else if (Accepted(kCrypt)) {
    Say("Thanks!I will be waiting for you here");
    TakeQuest(kCrypt);
    OfferLibrarianTopics();
  } else if (Answered(kHaveBook)) {
    FinishCrypt();
  } else {
    AnswerTopic(kTopics);
  }
}

void DialogueManager::OfferCrypt() {
  Say(kCryptOffer);
  OfferQuest(kCrypt);
  if (Carries(item_key::kOldBook)) Offer(Slot::Quest, kHaveBook, ClassTint());
}

// Perhaps straight from the offer, whose refusal then has to go as well.
void DialogueManager::FinishCrypt() {
  if (!HandIn(Quests().librarianSpecialQuest,
              "I have never seen such a language before. And these drawings ... It should be taken to the "
              "Academy. I will leave as soon as I can. Thank you for your help. Here is your reward"))
    return;
  // Set before the topics are offered again, or a mage who skipped the quest would be asked to
  // take it.
  librarianSpecialTakeQuest = true;
  HandOver(item_key::kOldBook);
  WriteLineSlots(GetScene(), StoryEvent::OldBookFound);
  OfferLibrarianTopics();
}

void DialogueManager::AskQuestion(size_t number) {
  page_ = number;
  Say(kQuiz[number].text);
  for (size_t i = 0; i < kQuizSlots.size(); ++i) Offer(kQuizSlots[i], kQuiz[number].answers[i].label);
}

void DialogueManager::AnswerQuestion() {
  for (const QuizAnswer& answer : kQuiz[page_].answers) {
    // The click is matched by label, so a wrong answer finds no scoring entry and simply adds
    // nothing.
    if (answer.scores && Answered(answer.label)) ++surveyCorrectAnswers;
  }
  page_ + 1 < std::size(kQuiz) ? AskQuestion(page_ + 1) : LibrarianSurveyFinishQuest();
}

// Without room nothing is settled, so another run starts from the survey's own rewards.
void DialogueManager::LibrarianSurveyFinishQuest() {
  Quest& survey = Quests().librarianSurveyQuest;
  OfferLibrarianTopics();
  // The quest is not yet completed here, so the topics have just offered kReady; this replaces it.
  Offer(Slot::Refusal, kWhichBooks);
  if (!HasRoomFor(survey)) return;
  // The last click was a quiz answer and says nothing of the reward, so the choice is looked up
  // instead.
  const QuestChoice choice = RememberedChoice(kSurvey, *this);
  SettleRewards(survey, surveyCorrectAnswers, choice);
  HandIn(survey, Verdict(surveyCorrectAnswers, choice));
}

}  // namespace valley
