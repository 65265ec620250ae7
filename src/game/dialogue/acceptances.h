/*
 * Describes, as compile-time tables, how each side quest is offered, accepted and remembered. An
 * Acceptance holds no state: its member pointers name a quest in QuestManager and flags in
 * DialogueManagerData, and they are applied to live objects when a conversation needs them.
 * DialogueManager takes these terms when it offers a quest, tests the click and records the
 * choice. RememberedChoice later reads the flags back to learn on which terms the quest was taken.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/dialogue/dialogue_manager_data.h"
#include "game/quests/quest_manager.h"

// The answers that many conversations share, and those with which each side quest is taken.
namespace valley {

// DialogueManager recognises a click by comparing the button's text with a label. An offer and its
// test must therefore use exactly the same text, which a shared constant ensures.
inline constexpr std::string_view kBye = "Bye";
inline constexpr std::string_view kNeedHelp = "Do you need a help?";
inline constexpr std::string_view kShowGoods = "Show your goods";

// The two arrays are ordered differently. classLines starts with the paladin, while chosen starts
// with the simple choice, so the robber is index 1 in classLines but index 2 in chosen.
struct Acceptance {
  using Flag = bool DialogueManagerData::*;

  Quest QuestManager::*quest;
  // Set apart from the choice flags, and the one to ask whether the quest was taken at all.
  Flag taken;
  std::string_view plainLine;
  std::string_view refusal;  // empty where one can only walk away
  // A quest that is offered to one class alone has neither of these.
  std::array<std::string_view, 3> classLines{};  // paladin, robber, mage
  std::array<Flag, 4> chosen{};                  // by QuestChoice
};

// The answer with which a quest was taken.
inline QuestChoice RememberedChoice(const Acceptance& terms, const DialogueManagerData& flags) {
  // The first flag that is set decides. If only chosen[2] is set, indices 0 and 1 are passed over
  // and the result is choice 2, the robber's. A null entry is skipped before it is applied, since
  // using a null member pointer is undefined behaviour.
  for (size_t choice = 0; choice < terms.chosen.size(); ++choice) {
    if (terms.chosen[choice] && flags.*terms.chosen[choice]) return static_cast<QuestChoice>(choice);
  }
  // Reached when no flag is set or the terms have none, so Simple alone does not prove that the
  // quest was taken.
  return QuestChoice::Simple;
}

namespace acceptance {

using Q = QuestManager;
using D = DialogueManagerData;

inline constexpr std::string_view kWillHelp = "I will help you";
inline constexpr std::string_view kMyBest = "I will do my best";
inline constexpr std::string_view kNotForFree = "I will help you,but not for free";
inline constexpr std::string_view kNotNow = "Sorry,but I can't help you now";
inline constexpr std::string_view kCannotPass = "Sorry,but I can't pass it now";
inline constexpr std::string_view kWillThink = "I will think about your proposal";
// In class order: paladin, robber, mage. Several quests share these lines, so a change here alters
// all of those offers.
inline constexpr std::array<std::string_view, 3> kUsualTerms{kMyBest, "I will help you,if you pay well",
                                                             "I will help you,but I need knowledge"};

// clang-format off
inline constexpr Acceptance kMushroom{
    &Q::headOfHuntersQuest, &D::headOfHuntersTakeQuest, kWillHelp, "Sorry,but I can't help you", kUsualTerms,
    {&D::headOfHuntersQuestSimpleChoosed, &D::headOfHuntersQuestPaladinChoosed,
     &D::headOfHuntersQuestRobberChoosed, &D::headOfHuntersQuestMageChoosed}};

// Lists its own class lines because the robber's and the mage's wording differ from kUsualTerms.
inline constexpr Acceptance kKillBandits{
    &Q::headOfGuardQuest, &D::headOfGuardTakeQuest, kWillHelp, kNotNow,
    {kMyBest, kNotForFree, "I will help,but I need knowledge"},
    {&D::headOfGuardQuestSimpleChoosed, &D::headOfGuardQuestPaladinChoosed,
     &D::headOfGuardQuestRobberChoosed, &D::headOfGuardQuestMageChoosed}};

inline constexpr Acceptance kSupply{
    &Q::headOfVillageQuest, &D::headOfVillageTakeQuest, kWillHelp, kNotNow, kUsualTerms,
    {&D::headOfVillageQuestSimpleChoosed, &D::headOfVillageQuestPaladinChoosed,
     &D::headOfVillageQuestRobberChoosed, &D::headOfVillageQuestMageChoosed}};

inline constexpr Acceptance kFindTraitor{
    &Q::fayeQuest, &D::fayeTakeQuest, "I will help you.", "",
    {"I vowed to protect people.I will do my best.", kNotForFree, "I can help you,if you have knowledge"},
    {&D::fayeQuestSimpleChoosed, &D::fayeQuestPaladinChoosed,
     &D::fayeQuestRobberChoosed, &D::fayeQuestMageChoosed}};

inline constexpr Acceptance kSurvey{
    &Q::librarianSurveyQuest, &D::librarianSurveyTakeQuest, "I will answer on the survey", kCannotPass,
    {kMyBest, "I will pass it,but not for free", "I will pass it,but I need knowledge"},
    {&D::librarianSurveyQuestSimpleChoosed, &D::librarianSurveyQuestPaladinChoosed,
     &D::librarianSurveyQuestRobberChoosed, &D::librarianSurveyQuestMageChoosed}};

inline constexpr Acceptance kGetOrders{
    &Q::headOfRepublicansQuest, &D::headOfRepublicansTakeQuest, kWillHelp, kWillThink, kUsualTerms,
    {&D::headOfRepublicansQuestSimpleChoosed, &D::headOfRepublicansQuestPaladinChoosed,
     &D::headOfRepublicansQuestRobberChoosed, &D::headOfRepublicansQuestMageChoosed}};

// Uses flags separate from those of kGetOrders, so taking this second quest does not overwrite the
// terms agreed for the first.
inline constexpr Acceptance kAssault{
    &Q::headOfRepublicansSecondQuest, &D::headOfRepublicansTakeSecondQuest, "Let's do it", "Maybe,later",
    {"I will help republicans", "I will join,but I need money", "I will help you,but I need some knowledge"},
    {&D::headOfRepublicansSecondQuestSimpleChoosed, &D::headOfRepublicansSecondQuestPaladinChoosed,
     &D::headOfRepublicansSecondQuestRobberChoosed, &D::headOfRepublicansSecondQuestMageChoosed}};

inline constexpr Acceptance kTraitor{
    &Q::headOfRoyalistsQuest, &D::headOfRoyalistsTakeQuest, kWillHelp, kWillThink, kUsualTerms,
    {&D::headOfRoyalistsQuestSimpleChoosed, &D::headOfRoyalistsQuestPaladinChoosed,
     &D::headOfRoyalistsQuestRobberChoosed, &D::headOfRoyalistsQuestMageChoosed}};

inline constexpr Acceptance kStorm{
    &Q::headOfRoyalistsSecondQuest, &D::headOfRoyalistsTakeSecondQuest, "I will join", kWillThink, kUsualTerms,
    {&D::headOfRoyalistsSecondQuestSimpleChoosed, &D::headOfRoyalistsSecondQuestPaladinChoosed,
     &D::headOfRoyalistsSecondQuestRobberChoosed, &D::headOfRoyalistsSecondQuestMageChoosed}};

// With no class lines or choice flags, RememberedChoice gives Simple for this quest whatever the
// flags hold.
inline constexpr Acceptance kCrypt{
    &Q::librarianSpecialQuest, &D::librarianSpecialTakeQuest, kWillHelp, kCannotPass};

// The quest member is named after the paladin and its flag after the priest, so a search for one
// name misses the other.
inline constexpr Acceptance kShrine{
    &Q::paladinSpecialQuest, &D::priestSpecialQuestTake, kWillHelp, "I will think about it"};
// clang-format on

}  // namespace acceptance
}  // namespace valley
