/*
 * Sets up a new or loaded game and then runs its frame-by-frame rules. OnCreate settles the hero's
 * class and the saved flags first, because the stealth button, the scroll, the achievements and
 * the dialogue lines all depend on them. OnReady then fills the bars, restores items, starts the
 * animal and cloud routines and replays the story into the dialogue lines. OnFrame applies the
 * death, prestige and crypt rules and refreshes the interface. The loaded records are read during
 * setup and dropped at the end of a frame.
 */
#include "game/core/game_manager.h"

#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/cone_of_view.h"
#include "game/characters/guard_ai.h"
#include "game/characters/sides.h"
#include "game/core/game_manager_data.h"
#include "game/core/labels.h"
#include "game/core/save_load.h"
#include "game/core/services.h"
#include "game/dialogue/dialogue.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/line_slots.h"
#include "game/items/inventory.h"
#include "game/quests/quest_manager.h"
#include "names/items.h"

namespace valley {
namespace {

using namespace AchievementIds;

// killedDungeon does two jobs: at 9 the crypt has just been emptied, and 10 marks that this has
// been celebrated.
constexpr int kCryptDead = 9, kCryptCleared = 10;
constexpr int kLowestPrestige = -100, kHighestPrestige = 100;

// Serves both directions, game to record and record to game, so a field added here is both saved
// and loaded. The class and the cloud timer are handled apart, since the two sides hold them under
// different names or forms.
void CopySaved(const auto& from, auto& to) {
  to.villageAttackedByPlayer = from.villageAttackedByPlayer;
  to.withQuestMarkers = from.withQuestMarkers;
  to.killedDungeon = from.killedDungeon;
  to.headOfBanditKilled = from.headOfBanditKilled;
  to.rightHandBanditKilled = from.rightHandBanditKilled;
}

}  // namespace

GameManagerData GameManagerData::Capture(Scene& scene) {
  const auto& game = scene.The<GameManager>();
  GameManagerData data{.timeCloudsSpawn = game.timeToCreateCloud};
  CopySaved(game, data);
  data.SetClass(game.playerClass);
  return data;
}

// The sum counts the flags that are set: none gives 0 and two give 2, and both are refused.
void GameManagerData::Check() const {
  if (isRobber + isPaladin + isMage != 1) throw Error("the hero has not exactly one class");
}

// Relies on Check: with no flag set the answer would be Paladin.
PlayerClass GameManagerData::Class() const {
  return isRobber ? PlayerClass::Robber : isMage ? PlayerClass::Mage : PlayerClass::Paladin;
}

void GameManagerData::SetClass(PlayerClass heroClass) {
  isRobber = heroClass == PlayerClass::Robber;
  isPaladin = heroClass == PlayerClass::Paladin;
  isMage = heroClass == PlayerClass::Mage;
}

void GameManager::OnCreate() {
  GetEngine().GetDisplay().verticalSync = true;
  // The menu's choices come first and a load overwrites them, so everything below sees the final
  // class.
  const auto& menu = GetEngine().Shared<MenuVariables>();
  playerClass = menu.playerClass;
  withQuestMarkers = menu.withQuestMarkers;
  if (SaveLoad::Of(*this).isLoading) {
    LoadManager();
    LoadAnimals();
    LoadClouds();
  }
  if (playerClass == PlayerClass::Robber) Show({stranger, stealthButton});
  WriteDragonScroll();
}

void GameManager::LoadManager() {
  const GameManagerData& data = *SaveLoad::Of(*this).globalGameManagerData;
  CopySaved(data, *this);
  playerClass = data.Class();
  timeToCreateCloud = data.timeCloudsSpawn;
}

void GameManager::WriteDragonScroll() {
  // ByClass takes its choices in the order paladin, robber, mage.
  const char* hope = ByClass(playerClass, "the Order knows something about this",
                             "the customer knows what he's buying", "the Academy knows something about it");
  The<Inventory>()
      .Template(item_key::kDragonScroll)
      .Get<Dialogue>()
      ->SetLine(0,
                fmt::format(
                    "[The text is written in a language unknown to you.You can't make out anything. Hope {}]",
                    hope));
}

void GameManager::OnReady() {
  const SaveLoad& saves = SaveLoad::Of(*this);
  if (!saves.isLoading) ReportNewGame();
  SetMaxValues();
  ChangeDialogsOnStart();
  // Has to run before the first OnFrame ends, which drops the records.
  if (saves.isLoading) LoadItems(GetScene(), *saves.globalItemData);
  StartRoutine(&GameManager::SpawnAnimals);
  StartRoutine(&GameManager::CreateClouds);
  RetellStory();
}

void GameManager::ReportNewGame() {
  AchievementsReporter::UnlockRegular(GetEngine(), achievement_first_adventure);
  AchievementsReporter::UnlockRegular(
      GetEngine(), ByClass(playerClass, achievement_paladin, achievement_robber, achievement_mage));
}

void GameManager::SetMaxValues() {
  healthBar->SetMaxValue();
  manaBar->SetMaxValue();
  staminaBar->SetMaxValue();
}

// A robber has no arrival event, so his lines stay as they are.
void GameManager::ChangeDialogsOnStart() {
  if (playerClass == PlayerClass::Mage) WriteLineSlots(GetScene(), StoryEvent::MageArrived);
  if (playerClass == PlayerClass::Paladin) WriteLineSlots(GetScene(), StoryEvent::PaladinArrived);
}

// Lines are not saved: what has happened is told to everyone again.
void GameManager::RetellStory() {
  const auto& quests = The<QuestManager>();
  const bool traitorFound = quests.fayeQuest.questCompleted;
  const bool royalistsWon = quests.headOfRoyalistsSecondQuest.questCompleted;
  const bool republicansWon = quests.headOfRepublicansSecondQuest.questCompleted;
  const bool soldiersHelped = headOfBanditKilled && The<DialogueManager>().extraWarriorsInArmy;
  // Told from top to bottom, whatever the order in play. With fayeQuest completed and Solovey
  // arrested, TraitorCaught is told and then TraitorFound, while TraitorEscaped is skipped.
  const std::pair<StoryEvent, bool> story[] = {
      {StoryEvent::BanditsDestroyed, headOfBanditKilled},
      {StoryEvent::ArmyHelpedAfterStorm, soldiersHelped && royalistsWon},
      {StoryEvent::ArmyHelpedAfterAssault, soldiersHelped && republicansWon},
      {StoryEvent::TowerFreed, quests.headOfGuardQuest.questCompleted},
      {StoryEvent::VillageSupplied, quests.headOfVillageQuest.questCompleted},
      {StoryEvent::TraitorEscaped, traitorFound && quests.soloveyRunnedAway},
      {StoryEvent::TraitorCaught, traitorFound && (quests.soloveyKilled || quests.soloveyArrested)},
      {StoryEvent::TraitorFound, traitorFound},
      {StoryEvent::OldBookFound, quests.librarianSpecialQuest.questCompleted},
      {StoryEvent::RoyalistsDestroyed, republicansWon},
      {StoryEvent::RepublicansDestroyed, royalistsWon},
      {StoryEvent::ShrineCleansed, quests.paladinSpecialQuest.questCompleted},
      {StoryEvent::MushroomBrought, quests.headOfHuntersQuest.questCompleted},
      {StoryEvent::CryptCleared, killedDungeon == kCryptCleared},
      {StoryEvent::OrdersBrought, quests.headOfRepublicansQuest.questCompleted},
      {StoryEvent::SpyUnmasked, quests.headOfRoyalistsQuest.questCompleted},
  };
  for (const auto& [event, happened] : story) {
    if (happened) WriteLineSlots(GetScene(), event);
  }
  // If the village was attacked, ApplyPrestigeRule brings this back down to -100 in the next
  // frame.
  if (headOfBanditKilled) The<PlayerController>().prestige = kHighestPrestige;
  // A save that still holds 9 is left to OnFrame, which celebrates it and puts the candles out
  // then.
  if (killedDungeon == kCryptCleared) PutOutCryptCandles();
}

void GameManager::OnFrame() {
  auto& player = The<PlayerController>();
  TintButtons();
  if (player.currentHealth <= 0 && !player.IsDead()) player.Die();
  // Before the greetings, so that they are written for the corrected prestige.
  ApplyPrestigeRule();
  WriteGreetings(*this, player.prestige);
  if (killedDungeon == kCryptDead) CelebrateClearedCrypt();
  healthBar->Refresh();
  manaBar->Refresh();
  staminaBar->Refresh();
  if (player.IsDead()) canvas->SetEnabled(false);
  SaveLoad::Of(*this).DropRecords();
}

void GameManager::TintButtons() {
  constexpr float kAlpha = 175.f / 255;
  const auto tint = [](bool on) { return on ? Color{0, 1, 0, kAlpha} : Color{1, 1, 1, kAlpha}; };
  const auto& player = The<PlayerController>();
  blockButton->color = tint(player.block);
  // The button is shown for the robber alone; for others there is nothing to tint.
  if (stealthButton->IsActive()) stealthButton->Get<Image>()->color = tint(player.isCrouched);
}

// Works as a latch: reaching -100 sets the flag, and the flag then holds prestige there. A later
// gain of 30 makes it -70 only until the next frame. The flag is saved, so a load doesn't lift it.
void GameManager::ApplyPrestigeRule() {
  int& prestige = The<PlayerController>().prestige;
  if (prestige <= kLowestPrestige) villageAttackedByPlayer = true;
  if (villageAttackedByPlayer) prestige = kLowestPrestige;
}

void GameManager::CelebrateClearedCrypt() {
  // Moves the count off 9 first, so the next frame doesn't celebrate again.
  killedDungeon = kCryptCleared;
  AchievementsReporter::UnlockRegular(GetEngine(), achievement_clear_the_crypt);
  PutOutCryptCandles();
  WriteLineSlots(GetScene(), StoryEvent::CryptCleared);
}

// Each flame and its light are two children.
void GameManager::PutOutCryptCandles() {
  constexpr int kWallCandles = 10;
  const auto putOut = [&](const std::string& name, int flames) {
    const ObjectHandle holder = Find(name);
    // Two children a flame: the desk's 2 flames are children 0 to 3. A holder that isn't found is
    // skipped.
    for (int child = 0; holder && child < 2 * flames; ++child) Hide({holder->Child(child)});
  };
  // The first candle has no number in its name; the others run from (1) to (9).
  for (int i = 0; i < kWallCandles; ++i)
    putOut(i == 0 ? "Candle_Wall" : fmt::format("Candle_Wall ({})", i), 1);
  putOut("Desk", 2);
}

void GameManager::SetValueForStealth() {
  // With no cone in the scene the bar keeps its last value.
  if (!GetScene().FindFirst<ConeOfView>()) return;
  int highest = 0;
  GetScene().ForEach<ConeOfView>([&](const ConeOfView& cone) {
    const auto villager = cone.Get<CivilianAI>();
    // A CivilianAI counts only while its object has a villager's tag; a GuardAI counts under any
    // tag. The bar shows the highest detection, not the sum: 20 and 65 give 65.
    if (villager && IsVillagerTag(cone.Object().GetTag())) highest = std::max(highest, villager->detection);
    if (const auto warrior = cone.Get<GuardAI>()) highest = std::max(highest, warrior->detection);
  });
  stealthBar->SetValue(highest);
}

Routine GameManager::TakeRewardFromSister() {
  The<DialogueManager>().giftIsOnItsWay = true;
  // Ten minutes. Both flags change together after the wait, so the gift is never on its way and
  // ready at once.
  co_await Seconds(600);
  The<DialogueManager>().giftIsOnItsWay = false;
  The<DialogueManager>().rewardFromSister = true;
}

}  // namespace valley
