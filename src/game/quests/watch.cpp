// What the quests look out for in every frame.
#include "game/characters/sides.h"
#include "game/core/game_manager.h"
#include "game/core/gui_controller.h"
#include "game/core/labels.h"
#include "game/player/player_controller.h"
#include "game/player/player_notices.h"
#include "game/quests/compass.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_table.h"
#include "names/objects.h"

namespace valley {
namespace {

using namespace object_name;
using Q = QuestManager;

// A group whose death moves a quest on.
struct Quarry {
  Quest Q::*quest;
  // The count is compared with the size of members, so a name must not be listed twice.
  int Q::*killed;
  std::vector<std::string_view> members;
  void (Q::*advance)();
};
// clang-format off
const Quarry kQuarries[] = {
    {&Q::headOfRepublicansQuest, &Q::killedRoyalistPatrol, {kPatrolRoyalist1, kPatrolRoyalist2},
     &Q::HeadOfRepublicansQuestStageTwo},
    {&Q::headOfRepublicansSecondQuest, &Q::killedRoyalists,
     {"Royalist1", "Royalist2", "Royalist3", "Royalist4", kHeadOfRoyalists},
     &Q::HeadOfRepublicansSecondQuestStageTwo},
    {&Q::headOfRoyalistsSecondQuest, &Q::killedRepublicans,
     {"Republican1", "Republican2", "Republican3", "Republican4", kHeadOfRepublicans},
     &Q::HeadOfRoyalistsSecondQuestStageTwo},
    {&Q::paladinSpecialQuest, &Q::killedWarriors,
     {"UndeadMelee1", "UndeadMelee2", "UndeadMelee3", "UndeadMage", "UndeadArcher"}, &Q::SpecialQuestStageOne},
};
// clang-format on

// One who is not in the world does not count as dead.
bool LiesDead(const Scene& scene, std::string_view name) {
  // An empty name is not looked up, so a blank entry in a row's needs does not fail a quest.
  const ObjectHandle person = name.empty() ? nullptr : scene.Find(name);
  return person && !IsAlive(*person);
}

// One cause is enough: the row's hostility flag on GameManager, or the death of anyone the quest
// needs.
bool IsLost(const Scene& scene, const QuestRow& row) {
  return scene.The<GameManager>().*row.hostility ||
         std::ranges::any_of(row.needs, [&](std::string_view name) { return LiesDead(scene, name); });
}

}  // namespace

void QuestManager::OnFrame() {
  ForgetDeadSpy();
  for (Quest* quest :
       {&fayeQuest, &headOfGuardQuest, &headOfVillageQuest, &librarianSurveyQuest, &headOfHuntersQuest,
        &headOfRoyalistsQuest, &headOfRepublicansQuest, &headOfRepublicansSecondQuest,
        &headOfRoyalistsSecondQuest, &paladinSpecialQuest, &librarianSpecialQuest}) {
    if (!quest->isActive || !quest->entry) continue;
    // A quest that fails makes no progress in that frame, so the death of a needed person wins
    // over a group wiped out at the same time.
    IsLost(GetScene(), RowOf(*quest)) ? Fail(*quest) : CheckProgress(*quest);
  }
}

// Kills count whether or not the quest has been taken, so the count of a group killed early is
// already full when the quest becomes active.
void QuestManager::OnWarriorDied(const SceneObject& warrior) {
  for (const Quarry& quarry : kQuarries)
    this->*quarry.killed += std::ranges::count(quarry.members, warrior.Name());
  // These bandits are matched by address, through the projection, since the list holds handles and
  // not names.
  killedBanditsHeadOfGuardQuest += std::ranges::count(watchTowerBandits, &warrior, &ObjectHandle::Get);
}

// A dead spy gives no directions. He may have died before a load, so this looks rather than listens.
void QuestManager::ForgetDeadSpy() {
  Quest& quest = headOfRepublicansQuest;
  const ObjectHandle spy = Find(kStrangeRoyalist);
  // A spy who is not found counts as dead here, unlike in LiesDead. The steps below repeat in each
  // frame until kSpyMet, with the same result.
  if (quest.HasReached(orders_stage::kSpyMet) || (spy && IsAlive(*spy))) return;
  quest.currentQuestMarker = nullptr;
  quest.SetGoal(orders_stage::kTaken, "Get orders");
  // The compass is shared, so its icon goes only when it is this quest's.
  if (quest.entry && quest.entry->IsTracked()) Hide({compass->icon});
}

void QuestManager::Fail(Quest& quest) {
  RemoveEntry(quest);
  if (&quest == &fayeQuest) LetSoloveyEscape();
  const auto& player = The<PlayerController>();
  PlayerNotices& notices = player.Notices();
  Write(notices.questFailed, "Quest failed:" + quest.questName);
  // During a dialogue or with a window open the text is written but the notice does not play.
  if (player.dialogueIsActive || The<GUIController>().GUIopened) return;
  notices.StartRoutine(&PlayerNotices::QuestFailed);
  Hide({notices.questCompleted, notices.newQuest, notices.newStage});
}

void QuestManager::CheckProgress(Quest& quest) {
  if (&quest == &fayeQuest) FollowChase();
  if (&quest == &headOfGuardQuest && quest.IsAt(tower_stage::kTaken) &&
      killedBanditsHeadOfGuardQuest == std::ssize(watchTowerBandits))
    AdvanceQuestStage(quest);
  if (&quest == &headOfRoyalistsQuest && quest.IsBetween(spy_stage::kTaken, spy_stage::kReported) &&
      LiesDead(GetScene(), kStrangeRoyalist))
    HeadOfRoyalistsQuestStageThree();
  for (const Quarry& quarry : kQuarries) {
    if (&quest != &(this->*quarry.quest) || this->*quarry.killed != std::ssize(quarry.members)) continue;
    // Going one past the size keeps the equality from holding again: the patrol of two advances
    // its quest at 2, then stands at 3.
    ++(this->*quarry.killed);
    (this->*quarry.advance)();
  }
}

}  // namespace valley
