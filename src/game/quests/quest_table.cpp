/*
 * Lists the twelve quests with their fixed data in one array, whose order is the row numbering of
 * a save. QuestTable hands out the array for loops by row, and RowOf finds a quest's row by its
 * key. A row names its quest by a pointer to a member, to be applied to a QuestManager. Reordering
 * the rows would make existing saves load into the wrong quests.
 */
#include "game/quests/quest_table.h"

#include "game/core/game_manager.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quests_data.h"
#include "names/objects.h"

namespace valley {
namespace {

using namespace AchievementIds;
using namespace object_name;
using Q = QuestManager;

// The main quest's row names none of these flags and keeps the null default, so hostility must be
// tested before it is used.
constexpr auto kVillage = &GameManager::villageAttackedByPlayer;
constexpr auto kRepublic = &GameManager::republicanAttackedByPlayer;
constexpr auto kCrown = &GameManager::royalistAttackedByPlayer;

// Turns the last stage into a count: kReport is 8, so the traitor's quest has 9 stages, 0 to 8.
constexpr size_t UpTo(int lastStage) { return static_cast<size_t>(lastStage) + 1; }

// clang-format off
constexpr QuestRow kRows[QuestsData::kQuests] = {
    {&Q::mainQuest, "MainQuest", "Find Dragon scroll", UpTo(main_stage::kScrollTaken)},
    {&Q::fayeQuest, "FayeQuest", "Find traitor", UpTo(traitor_stage::kReport),
     achievement_find_traitor, kVillage, {kBob, kPrisonGuard}},
    {&Q::headOfGuardQuest, "HeadOfGuardQuest", "Kill bandits", UpTo(tower_stage::kTowerFreed),
     achievement_kill_bandits, kVillage, {kHeadOfGuard}},
    {&Q::librarianSurveyQuest, "LibrarianSurveyQuest", "Survey", UpTo(survey_stage::kTaken),
     achievement_survey, kVillage, {kLibrarian}},
    {&Q::headOfVillageQuest, "HeadOfVillageQuest", "Supply", UpTo(supply_stage::kTaken),
     achievement_supply, kVillage, {kVillageHead}},
    {&Q::headOfHuntersQuest, "HeadOfHuntersQuest", "Artelit  mushroom", UpTo(mushroom_stage::kMushroomFound),
     achievement_artelit__mushroom, kVillage, {kHeadOfHunters}},
    {&Q::headOfRepublicansQuest, "HeadOfRepublicansQuest", "Get orders", UpTo(orders_stage::kOrdersObtained),
     achievement_get_orders, kRepublic, {kHeadOfRepublicans}},
    {&Q::headOfRepublicansSecondQuest, "HeadOfRepublicansSecondQuest", "Assault", UpTo(battle_stage::kWon),
     achievement_assault, kRepublic, {kHeadOfRepublicans}},
    {&Q::headOfRoyalistsQuest, "HeadOfRoyalistsQuest", "Traitor", UpTo(spy_stage::kDead),
     achievement_traitor, kCrown, {kHeadOfRoyalists}},
    {&Q::headOfRoyalistsSecondQuest, "HeadOfRoyalistsSecondQuest", "Storm", UpTo(battle_stage::kWon),
     achievement_storm, kCrown, {kHeadOfRoyalists}},
    {&Q::paladinSpecialQuest, "PaladinSpecialQuest", "Shrine", UpTo(shrine_stage::kStoneHeard),
     achievement_shrine, kVillage, {kPriest}},
    {&Q::librarianSpecialQuest, "LibrarianSpecialQuest", "Crypt", UpTo(crypt_stage::kBookFound),
     achievement_crypt, kVillage, {kLibrarian}},
};
// clang-format on

}  // namespace

std::span<const QuestRow> QuestTable() { return kRows; }

// The key must be one of the table's, because the result of the search is dereferenced without a
// test for the end.
const QuestRow& RowOf(const Quest& quest) { return *std::ranges::find(kRows, quest.key, &QuestRow::key); }

}  // namespace valley
