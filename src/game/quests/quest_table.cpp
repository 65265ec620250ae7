#include "game/quests/quest_table.h"

#include "game/core/game_manager.h"
#include "game/quests/quests_data.h"
#include "names/objects.h"

namespace valley {
namespace {

using namespace AchievementIds;
using namespace object_name;
using Q = QuestManager;

constexpr auto kVillage = &GameManager::villageAttackedByPlayer;
constexpr auto kRepublic = &GameManager::republicanAttackedByPlayer;
constexpr auto kCrown = &GameManager::royalistAttackedByPlayer;

// clang-format off
constexpr QuestRow kRows[QuestsData::kQuests] = {
    {&Q::mainQuest, "MainQuest", "Find Dragon scroll", 2},
    {&Q::fayeQuest, "FayeQuest", "Find traitor", 9, achievement_find_traitor, kVillage, {kBob, kPrisonGuard}},
    {&Q::headOfGuardQuest, "HeadOfGuardQuest", "Kill bandits", 2, achievement_kill_bandits, kVillage, {kHeadOfGuard}},
    {&Q::librarianSurveyQuest, "LibrarianSurveyQuest", "Survey", 1, achievement_survey, kVillage, {kLibrarian}},
    {&Q::headOfVillageQuest, "HeadOfVillageQuest", "Supply", 1, achievement_supply, kVillage, {kVillageHead}},
    {&Q::headOfHuntersQuest, "HeadOfHuntersQuest", "Artelit  mushroom", 2,
     achievement_artelit__mushroom, kVillage, {kHeadOfHunters}},
    {&Q::headOfRepublicansQuest, "HeadOfRepublicansQuest", "Get orders", 5,
     achievement_get_orders, kRepublic, {kHeadOfRepublicans}},
    {&Q::headOfRepublicansSecondQuest, "HeadOfRepublicansSecondQuest", "Assault", 3,
     achievement_assault, kRepublic, {kHeadOfRepublicans}},
    {&Q::headOfRoyalistsQuest, "HeadOfRoyalistsQuest", "Traitor", 4, achievement_traitor, kCrown, {kHeadOfRoyalists}},
    {&Q::headOfRoyalistsSecondQuest, "HeadOfRoyalistsSecondQuest", "Storm", 3,
     achievement_storm, kCrown, {kHeadOfRoyalists}},
    {&Q::paladinSpecialQuest, "PaladinSpecialQuest", "Shrine", 3, achievement_shrine, kVillage, {kPriest}},
    {&Q::librarianSpecialQuest, "LibrarianSpecialQuest", "Crypt", 2, achievement_crypt, kVillage, {kLibrarian}},
};
// clang-format on

}  // namespace

std::span<const QuestRow> QuestTable() { return kRows; }

const QuestRow& RowOf(const Quest& quest) { return *std::ranges::find(kRows, quest.key, &QuestRow::key); }

}  // namespace valley
