/*
 * Takes a quest through its life: AddQuestToJournal creates its entry and may start tracking it,
 * AdvanceQuestStage moves it on, and GrantQuestReward pays and removes the entry. The stage number
 * lives in the entry, so a quest without one cannot advance. The quests share hasActivaQuest: a
 * new quest is tracked only while it is false, and paying the tracked one clears it. On a load,
 * OnCreate restores the journal before OnReady sets the rewards by class and then by the
 * remembered choices.
 */
#include "game/quests/quest_manager.h"

#include "engine/navigation/nav_agent.h"
#include "game/core/game_manager.h"
#include "game/core/labels.h"
#include "game/core/save_load.h"
#include "game/core/services.h"
#include "game/items/inventory.h"
#include "game/player/player_controller.h"
#include "game/player/player_notices.h"
#include "game/quests/compass.h"
#include "game/quests/quest_table.h"
#include "names/items.h"

namespace valley {
namespace {

constexpr float kSoloveySpeed = 3;

// What depends on who the player is. The rewards are item keys.
struct ClassTerms {
  const char* errand;
  std::string_view forTower, forTraitor, forSupply;
};
constexpr ClassTerms kRobberTerms{"Find the Dragon Scroll and give it to your guild to start a new life",
                                  "Cavalry helmet", "Cavalry armor", "Iron sword"};
constexpr ClassTerms kMageTerms{
    "The dragon scroll hides dangerous knowledge. Find it and pass it to the academy to study it and prevent "
    "it from falling into the wrong hands",
    item_key::kStaminaRecover, item_key::kHealthRecover, "Iron sword"};
constexpr ClassTerms kPaladinTerms{
    "Because of civil war,church lost power and Bamur becomes stronger by each day.Find artelian scroll and "
    "return to abbey to restore power of church and defeat Bamur.",
    "Iron helmet", "Iron armor", "Big iron sword"};

}  // namespace

// The journal is back before anyone's second step looks into it.
void QuestManager::OnCreate() {
  // Needed in a loaded game too: LoadEntry fills this entry instead of making a second, and
  // SetTermsByClass writes through it without a check.
  CreateEntry(mainQuest);
  if (const SaveLoad& saves = SaveLoad::Of(*this); saves.isLoading) LoadQuest(*saves.globalQuestsData);
}

void QuestManager::OnReady() {
  // Has to come before LoadQuestsReward; the other way round, the class rewards would overwrite
  // any object reward that a remembered choice had set.
  SetTermsByClass();
  if (const auto agent = solovey->Get<NavAgent>()) agent->speed = kSoloveySpeed;
  if (SaveLoad::Of(*this).isLoading) LoadQuestsReward();
  // The settings were not known yet when the journal came back.
  if (!The<GameManager>().withQuestMarkers) Hide({compass->icon});
}

void QuestManager::SetTermsByClass() {
  const auto& game = The<GameManager>();
  const auto item = [&](std::string_view key) { return The<Inventory>().Template(key).item; };
  // Robber is asked before mage, and whoever is neither gets the paladin's terms.
  const ClassTerms& terms = game.isRobber ? kRobberTerms : game.isMage ? kMageTerms : kPaladinTerms;
  // Quest and entry hold separate texts, so both are written. On a load this replaces the
  // description that LoadEntry has restored.
  mainQuest.description = mainQuest.entry->description = terms.errand;
  headOfGuardQuest.objectReward = item(terms.forTower);
  fayeQuest.objectReward = item(terms.forTraitor);
  headOfVillageQuest.objectReward = item(terms.forSupply);
  if (!game.isMage) return;
  headOfRoyalistsQuest.objectReward = headOfRepublicansQuest.objectReward = item(item_key::kSummonArcher);
  headOfRoyalistsSecondQuest.objectReward = headOfRepublicansSecondQuest.objectReward =
      item(item_key::kSummonMelee);
}

void QuestManager::AddQuestToJournal(Quest& quest, QuestChoice choice) {
  // The survey's rewards are settled with its score.
  if (&quest != &librarianSurveyQuest) quest.ApplyChoice(choice);
  quest.isActive = true;
  QuestSlot& entry = CreateEntry(quest);
  // The factions do not put in writing what a mage will learn from their battle.
  const bool isBattle = &quest == &headOfRepublicansSecondQuest || &quest == &headOfRoyalistsSecondQuest;
  // Only the entry is decided here. GrantQuestReward pays from the quest itself, whatever the
  // entry says.
  if (choice == QuestChoice::Mage && !isBattle) entry.skillPoints = quest.skillPoints;
  if (&quest == &fayeQuest) Show({bensDiary});
  if (&quest == &headOfHuntersQuest) Show({specialMushroom});
  if (&quest == &headOfGuardQuest) ShowAll(watchTowerBandits);

  const bool alwaysTracked = &quest == &headOfVillageQuest && choice == QuestChoice::Mage;
  // A quest that is already tracked keeps its place; the new one then only joins the journal.
  if (!hasActivaQuest && (The<GameManager>().withQuestMarkers || alwaysTracked)) Track(quest);

  auto& notices = The<PlayerController>().Notices();
  Write(notices.newQuest, "New quest:" + quest.questName);
  notices.StartRoutine(&PlayerNotices::NewQuestThenNewStage, std::string(quest.key));
}

void QuestManager::AdvanceQuestStage(Quest& quest) {
  if (quest.entry) AdvanceQuestStage(quest, quest.entry->questStage + 1);
}

void QuestManager::AdvanceQuestStage(Quest& quest, int stage) {
  // With two goals, stages 0 and 1 pass and 2 is refused. Stages may be skipped, as
  // HeadOfRepublicansQuestStageFour does by naming its stage.
  if (!quest.entry || stage >= std::ssize(quest.goal)) return;
  const bool hadNoTarget = !quest.currentQuestMarker;
  // Comes before TargetOf, which picks the target by the stage stored here.
  Announce(quest, stage);
  PointAt(quest, TargetOf(quest));
  if (hadNoTarget && quest.entry->IsTracked()) Track(quest);
}

// Expects an entry and a stage within goal; AdvanceQuestStage has checked both.
void QuestManager::Announce(Quest& quest, int stage) {
  quest.entry->questStage = stage;
  auto& notices = The<PlayerController>().Notices();
  Write(notices.newStage, quest.goal[stage]);
  notices.StartRoutine(&PlayerNotices::NewStage);
}

// Play and loading both ask this, so a load never turns the compass.
Handle<QuestMarker> QuestManager::TargetOf(const Quest& quest) const {
  // One who is not taken to the cage has only to be reported.
  if (&quest == &fayeQuest && quest.IsAt(traitor_stage::kSentence) && !soloveyArrested)
    return quest.targets[traitor_stage::kReport];
  // Needs an entry and one element of targets for each stage, though the handle in it may be
  // empty.
  return quest.targets[quest.entry->questStage];
}

bool QuestManager::CheckIfHavePlace(const Quest& quest) const {
  return !quest.objectReward || The<Inventory>().CheckIfHavePlace(*quest.objectReward);
}

bool QuestManager::GrantQuestReward(Quest& quest) {
  // Asked before anything is paid, so a refusal leaves the quest and its entry as they were and
  // the call can be repeated.
  if (!CheckIfHavePlace(quest)) return false;
  if (quest.objectReward) The<Inventory>().Take(*quest.objectReward);
  AchievementsReporter::UnlockRegular(GetEngine(), RowOf(quest).achievement);

  auto& player = The<PlayerController>();
  Write(player.Notices().questCompleted,
        "Quest completed:" + (&quest == &headOfHuntersQuest ? "Find mushroom" : quest.questName));
  player.Notices().StartRoutine(&PlayerNotices::QuestCompleted);
  player.skillPoints += quest.skillPoints;
  player.prestige += quest.prestigeReward;
  player.experience += quest.experienceReward;
  player.gold += quest.goldReward;

  // Has to precede RemoveEntry, since only the entry's colour tells whether the quest is tracked.
  if (quest.entry && quest.entry->IsTracked()) hasActivaQuest = false;
  RemoveEntry(quest);
  quest.questCompleted = true;
  Hide({compass->icon});
  return true;
}

}  // namespace valley
