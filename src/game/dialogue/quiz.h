/*
 * Holds the survey as compile-time data: each question carries its text and four answers, and each
 * answer carries its own mark for being right. The position of an answer decides which dialogue
 * slot it belongs to, through kQuizSlots.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/dialogue/dialogue_manager.h"

// The librarian's survey. Her history books must hold every right answer.
namespace valley {

struct QuizAnswer {
  std::string_view label;
  // False unless stated, so the table marks only the right answers. More than one may be marked:
  // both "402" and "452" score for the question on liberalization.
  bool scores = false;
};

struct QuizQuestion {
  std::string_view text;
  // Give all four. A shorter list would still compile and leave the rest as answers with empty
  // labels.
  std::array<QuizAnswer, 4> answers;  // on kQuizSlots
};

// Runs parallel to QuizQuestion::answers and must keep the same length, four. Changing the order
// here moves the answers of every question.
inline constexpr std::array kQuizSlots{Slot::Refusal, Slot::Class, Slot::FirstTopic, Slot::SecondTopic};

// clang-format off
inline constexpr QuizQuestion kQuiz[] = {
    {"What was the name of the first state on Artholida?",
     {{{"Star Empire"}, {"Eternal Empire", true}, {"Eternal Federation"}, {"Star Republic"}}}},
    {"When liberalization in Endless Empire started?", {{{"402", true}, {"452", true}, {"453"}, {"356"}}}},
    {"Consequences of liberalization?",
     {{{"Continental Crisis"}, {"Creation of the Eternal Federation"}, {"Rising standard of living"},
       {"Strengthening national liberation movements", true}}}},
    {"First king of Lovania",
     {{{"Anselm The Great"}, {"Bill Rosenblaum"}, {"Oderic The Second"}, {"Jacob von DeLune", true}}}},
    {"When the First Constitution was adopted", {{{"887", true}, {"1072"}, {"768", true}, {"1073"}}}},
    {"When the Second Constitution was adopted", {{{"1211"}, {"1072"}, {"1073", true}, {"1189"}}}},
    {"Causes of the December Revolution",
     {{{"Low standard of living. Striving for democracy", true}, {"Dissatisfaction of the nobility"},
       {"Influence of the Federation"}, {"Offensive on the Order"}}}},
    {"Who declared war on Lovania after the December Revolution",
     {{{"The Rosenblaum Empire", true}, {"The Federation", true}, {"South Triumvirate"},
       {"Republic of Artholid"}}}},
    {"Prime Minister of the Provisional Government",
     {{{"Orsino Valcardi"}, {"Vladimir Chikenko", true}, {"Harry Chacril"}, {"Demyan Kolvaretz"}}}},
    {"Consequences of the December Revolution",
     {{{"The beginning of the revival of Lavania", true}, {"Loss of sovereignty"},
       {"Proclamation of the Republic"}, {"Loss of territories"}}}},
};
// clang-format on

}  // namespace valley
