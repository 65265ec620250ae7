// The quests' part of a save, there and back.
#include "engine/base/error.h"
#include "game/characters/civilian_data.h"
#include "game/characters/guard_data.h"
#include "game/characters/inhabitant.h"
#include "game/core/game_manager.h"
#include "game/core/labels.h"
#include "game/core/save_load.h"
#include "game/dialogue/acceptances.h"
#include "game/items/inventory.h"
#include "game/player/player_data.h"
#include "game/quests/quest_table.h"
#include "game/quests/quests_data.h"
#include "game/quests/squads.h"

namespace valley {
namespace {

constexpr size_t kMainRow = 0;
// The crypt's rooms lie east of this, beyond the mountains.
constexpr float kCryptWestEdge = 280;

// Serves both directions, manager to save and back, because both types name these members alike.
// The patrol's count is spelled differently on the two sides, so Capture and LoadQuest copy it
// themselves.
void CopySaved(const auto& from, auto& to) {
  to.soloveyKilled = from.soloveyKilled;
  to.soloveyArrested = from.soloveyArrested;
  to.soloveyRunnedAway = from.soloveyRunnedAway;
  to.soloveyBanditKilled = from.soloveyBanditKilled;
  to.killedBanditsHeadOfGuardQuest = from.killedBanditsHeadOfGuardQuest;
  to.killedRoyalists = from.killedRoyalists;
  to.killedRepublicans = from.killedRepublicans;
  to.killedWarriors = from.killedWarriors;
}

void CaptureEntry(const QuestSlot& entry, QuestsData& data, size_t row) {
  if (entry.objectReward) data.objectRewardName[row] = entry.objectReward->itemName;
  data.goldReward[row] = entry.goldReward;
  data.experienceReward[row] = entry.experienceReward;
  data.prestigeReward[row] = entry.prestigeReward;
  data.skillPoints[row] = entry.skillPoints;
  data.description[row] = entry.description;
  data.questName[row] = entry.questName;
  // Elements past the entry's last goal stay null.
  std::ranges::copy(entry.goal, data.goal[row].begin());
  data.questStage[row] = entry.questStage;
  data.questActivated[row] = entry.IsTracked();
}

// The person may be a guard or a civilian, so the ID is looked for in both lists of the save.
bool HadAppeared(const Inhabitant& person) {
  const SaveLoad& saves = SaveLoad::Of(person);
  const NullableText id = SaveId(person.Object());
  return std::ranges::count(saves.globalGuardData->ID, id) +
             std::ranges::count(saves.globalCivilianData->ID, id) >
         0;
}

// A quest that failed in its battle has no stage, but its soldiers still hold the posts of the attack.
bool HasComeToBattle(const Quest& quest, Regroup attack, const GuardData& warriors) {
  // The match is exact, and one warrior whose saved start position equals a place of the attack is
  // enough.
  const auto isHeld = [&](const SquadPost& post) {
    return std::ranges::count(warriors.startPosition, post.position) > 0;
  };
  // GrantQuestReward removes the entry, after which HasReached answers false, so a completed quest
  // needs its own test.
  return quest.questCompleted || quest.HasReached(battle_stage::kFighting) ||
         std::ranges::any_of(PostsOf(attack), isHeld);
}

}  // namespace

QuestsData QuestsData::Capture(Scene& scene) {
  const auto& quests = scene.The<QuestManager>();
  QuestsData data{.killedRoyalistsPatrol = quests.killedRoyalistPatrol};
  CopySaved(quests, data);
  for (size_t row = 0; row < kQuests; ++row) {
    const Quest& quest = quests.*QuestTable()[row].quest;
    // Without an entry the row keeps its defaults, and LoadQuest reads the null description as a
    // quest that is not in the journal.
    if (quest.entry) CaptureEntry(*quest.entry, data, row);
    // The main quest gets its entry in OnCreate and not through AddQuestToJournal, which sets
    // isActive, so its row is marked here.
    data.isActive[row] = quest.isActive || row == kMainRow;
    data.questCompleted[row] = quest.questCompleted;
  }
  return data;
}

void QuestsData::Check() const {
  for (size_t row = 0; row < kQuests; ++row) {
    const QuestRow& quest = QuestTable()[row];
    // Rows without a description are passed over, as their stage is not loaded. The cast turns a
    // negative stage into a huge number: for the survey, with its single stage, 0 passes while 1
    // and -1 both throw.
    if (description[row] && static_cast<size_t>(questStage[row]) >= quest.stages)
      throw Error("the quest \"{}\" has no stage {}", quest.title, questStage[row]);
  }
}

void QuestManager::LoadQuest(const QuestsData& data) {
  CopySaved(data, *this);
  killedRoyalistPatrol = data.killedRoyalistsPatrol;
  for (size_t row = 0; row < QuestsData::kQuests; ++row) {
    Quest& quest = this->*QuestTable()[row].quest;
    quest.questCompleted = data.questCompleted[row];
    if (data.description[row]) LoadEntry(quest, data, row);
  }
  // Reads the entries and the completed flags, so it has to follow the loop.
  LoadQuestWorld();
  LoadTraitorStory();
}

void QuestManager::LoadEntry(Quest& quest, const QuestsData& data, size_t row) {
  // The main quest has had its entry since OnCreate; the others get theirs here.
  QuestSlot& entry = quest.entry ? *quest.entry : CreateEntry(quest);
  quest.isActive = data.isActive[row];
  entry.objectReward = The<Inventory>().ReturnItemByName(data.objectRewardName[row]);
  entry.goldReward = data.goldReward[row];
  entry.experienceReward = data.experienceReward[row];
  entry.prestigeReward = data.prestigeReward[row];
  entry.skillPoints = data.skillPoints[row];
  entry.description = data.description[row].value_or(quest.description);
  // A goal that is null in the save falls back to the quest's own text for that stage.
  for (size_t stage = 0; stage < entry.goal.size(); ++stage)
    entry.goal[stage] = data.goal[row][stage].value_or(quest.goal[stage]);
  // Set before TargetOf is asked, which reads it. For the traitor's quest TargetOf also reads
  // soloveyArrested, which LoadQuest has copied before its loop.
  entry.questStage = data.questStage[row];

  // The player's saved position alone decides this: an x of 281 counts as inside, 280 does not.
  const bool inCrypt = SaveLoad::Of(*this).globalPlayerData->position.x > kCryptWestEdge;
  quest.currentQuestMarker = &quest == &librarianSpecialQuest ? CryptTarget(inCrypt) : TargetOf(quest);
  if (data.questActivated[row]) Track(quest);
}

// The mushroom and the sword come back with the other items.
void QuestManager::LoadQuestWorld() {
  if (mainQuest.HasReached(main_stage::kScrollTaken)) Show({finishDialog});
  if (paladinSpecialQuest.IsAt(shrine_stage::kUndeadDestroyed)) Show({artelitStone});
  // The entry answers while the quest is in the journal, and questCompleted once it has been paid.
  if (headOfGuardQuest.entry || headOfGuardQuest.questCompleted) ShowAll(watchTowerBandits);
  if (headOfRepublicansQuest.HasReached(orders_stage::kSpyMet)) ShowAll(royalistPatrol);
  // A quest that is over no longer says whom it brought into the world.
  for (const Handle<Inhabitant>& person : GetScene().FindAllIncludingInactive<Inhabitant>()) {
    if (!person->Object().IsActive() && HadAppeared(*person)) Show({person->Object()});
  }

  auto& game = The<GameManager>();
  const GuardData& warriors = *SaveLoad::Of(*this).globalGuardData;
  // The sides cross over: the republicans' battle makes the royalists hostile, and the royalists'
  // battle the republicans, just as when the battles open in play.
  game.royalistAttackedByPlayer =
      HasComeToBattle(headOfRepublicansSecondQuest, Regroup::RepublicansAttack, warriors);
  game.republicanAttackedByPlayer =
      HasComeToBattle(headOfRoyalistsSecondQuest, Regroup::RoyalistsAttack, warriors);
}

// The entries show what was agreed already; this makes the quests pay it.
void QuestManager::LoadQuestsReward() {
  using namespace acceptance;
  // The choices are not part of QuestsData; they are worked out from the dialogue's own saved
  // data.
  for (const Acceptance* terms :
       {&kMushroom, &kSupply, &kKillBandits, &kFindTraitor, &kGetOrders, &kAssault, &kTraitor, &kStorm}) {
    (this->*terms->quest)
        .ApplyChoice(RememberedChoice(*terms, *SaveLoad::Of(*this).globalDialogueManagerData));
  }
}

}  // namespace valley
