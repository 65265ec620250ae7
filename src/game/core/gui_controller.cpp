/*
 * Opens and closes the game scene's windows by switching their objects on and off, and moves time,
 * music, the player's control and the notices along with them. The journal's tabs go through
 * OpenTab, and trading borrows the journal's inventory panel through SetTrading. Opening and
 * closing must stay in pairs, since the music's pitch is changed relative to what it was.
 */
#include "game/core/gui_controller.h"

#include "engine/audio/audio_source.h"
#include "game/core/game_manager.h"
#include "game/core/labels.h"
#include "game/dialogue/dialogue.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/speaker_names.h"
#include "game/items/inventory.h"
#include "game/player/player_controller.h"
#include "game/player/player_notices.h"
#include "game/quests/quest_manager.h"
#include "game/skills/skill_manager.h"
#include "game/skills/skill_tables.h"
#include "names/objects.h"
#include "names/widgets.h"

namespace valley {

using namespace widget_name;

// Shows the hero's own list and skill tree and hides nothing, so the class must be settled in the
// game manager before this runs.
void GUIController::OnReady() {
  const PlayerClass hero = The<GameManager>().playerClass;
  if (hero == PlayerClass::Mage) Show({mageList, skillUI->FindChild(kMageTree)});
  if (hero == PlayerClass::Robber) Show({thiefList, skillUI->FindChild(kRobberTree)});
  if (hero == PlayerClass::Paladin) Show({paladinList, skillUI->FindChild(kPaladinTree)});
}

// The guard stands before the toggle, so an open loot window, a pause or a dead player blocks
// closing the journal as well as opening it.
void GUIController::JournalGUI() {
  if (lootWindow->IsActive() || gameIsPaused || The<PlayerController>().currentHealth < 1) return;
  GUIopened ? CloseJournal() : OpenJournal();
}

void GUIController::OpenJournal() {
  Hide({control});
  // The journal object is shown anew because reading something from the bag hides it, while
  // CloseJournal leaves it as it is and hides its parts.
  Show({blurScreen, tabs, journal});
  StopTime();
  The<PlayerController>().StandStill();
  The<PlayerController>().TakeControl();
  ClearView();
  GUIopened = true;
  OpenInventory();
}

void GUIController::CloseJournal() {
  // The permanent display may be off by now, as OpenTab keeps it on for the inventory tab alone.
  Show({control, permanentGUI});
  Hide({blurScreen, tabs, inventoryUI, characterInfoInventory, questUI, skillUI, statsUI});
  ResumeTime();
  The<SkillManager>().Deselect();
  The<QuestManager>().ClearQuestInfo();
  The<Inventory>().Deselect();
  GUIopened = false;
  The<PlayerController>().GiveControl();
  RestoreView();
}

// A tab's button is named after it, and has a child that marks it as the open one.
void GUIController::OpenTab(ObjectHandle tab) {
  The<SkillManager>().Deselect();
  // Going through all four leaves exactly one panel and one mark on, whichever tab was open
  // before. For questUI, the other three go off together with their marks, and so do the character
  // panel and the permanent display below.
  for (const ObjectHandle& other : {inventoryUI, questUI, skillUI, statsUI}) {
    other->SetActive(other == tab);
    tabs->FindChild(TabOf(other->Name()))->FindChild(kOpen)->SetActive(other == tab);
  }
  characterInfoInventory->SetActive(tab == inventoryUI);
  permanentGUI->SetActive(tab == inventoryUI);
  Hide({itemInfoInventory});
}

void GUIController::OpenInventory() {
  OpenTab(inventoryUI);
  ShowCharacter();
}

void GUIController::OpenSkills() {
  OpenTab(skillUI);
  const auto& player = The<PlayerController>();
  The<SkillManager>().ShowSkillPoints();
  Write(skillUI, kExperience, fmt::format("Experience:{}", player.experience));
  Write(skillUI, kExperienceNextLevel, fmt::format("Next level:{}", player.experienceForNextLevel));
}

// Writes a snapshot, such as "Health:80/100" for 80 of 100. Nothing here follows the player, so
// values that change while the panel is open need another call.
void GUIController::ShowCharacter() {
  const auto& player = The<PlayerController>();
  const ObjectHandle panel = characterInfoInventory;
  Write(panel, kHealthText, fmt::format("Health:{}/{}", player.currentHealth, player.hpPlayer));
  Write(panel, kStaminaText, fmt::format("Stamina:{}/{}", player.currentStamina, player.staminaPlayer));
  Write(panel, kManaText, fmt::format("Mana:{}/{}", player.currentMana, player.manaPlayer));
  Write(panel, kLevelText, fmt::format("Level:{}", player.level));
  Write(panel, kPrestigeText, fmt::format("Prestige:{}", player.prestige));
  Write(panel, kGoldText, fmt::format("Gold:{}", player.gold));
  Write(panel, kArmorText, fmt::format("Armor:{}", player.armor));
}

// Time is not touched here, unlike in CloseJournal.
void GUIController::CloseLootWindow() {
  The<GameManager>().objectForLoot = nullptr;
  Hide({lootWindow});
  The<PlayerController>().GiveControl();
  The<Inventory>().Deselect();
  Show({permanentGUI, control});
}

void GUIController::CloseCraftWindow(ObjectHandle window) {
  The<PlayerController>().GiveControl();
  Hide({window});
  RestoreView();
  Show({permanentGUI});
}

// Needs a current dialogue, because the speaker decides which goods are shown. Exactly one of the
// four shops ends up on: a mage gets mageShop from the merchant, but hunterShop from anyone else,
// as the class counts with the merchant alone.
void GUIController::MarketWindowControl() {
  if (shop->IsActive()) return;
  const PlayerClass hero = The<GameManager>().playerClass;
  const bool isMerchant = The<DialogueManager>().dialogue->personName == speaker::kMerchant;
  thiefShop->SetActive(isMerchant && hero == PlayerClass::Robber);
  paladinShop->SetActive(isMerchant && hero == PlayerClass::Paladin);
  mageShop->SetActive(isMerchant && hero == PlayerClass::Mage);
  hunterShop->SetActive(!isMerchant);
  SetTrading(true);
}

void GUIController::HideMarket() {
  SetTrading(false);
  Hide({thiefShop, paladinShop, mageShop, hunterShop});
}

// The inventory panel serves both the journal and the shops, so its buttons are exchanged: Buy and
// Back while trading, Use and Drop otherwise. Leaving a shop without this would leave the journal
// with the shop's buttons.
void GUIController::SetTrading(bool trading) {
  The<Inventory>().Deselect();
  shop->SetActive(trading);
  inventoryUI->SetActive(trading);
  dialogueUI->SetActive(!trading);
  for (const std::string_view name : {kUse, kDrop}) inventoryUI->FindChild(name)->SetActive(!trading);
  for (const std::string_view name : {kBuy, kBack}) inventoryUI->FindChild(name)->SetActive(trading);
}

void GUIController::ClearView() {
  const auto& bag = The<Inventory>();
  The<PlayerController>().Notices().HideNotices();
  The<PlayerController>().ResetCrosshairPanel();
  Hide({compass, stealtBar, needIngridient, needToBeRobber, enoughMana});
  Hide({bag.inventoryIsFull, bag.needMoreSpace, bag.needMoreMoney, bag.noRoomInTheValley});
  Hide({The<SkillManager>().newStatLevel});
}

// Not the full reverse of ClearView: notices stay hidden, and the stealth bar returns only to a
// player who is crouched.
void GUIController::RestoreView() {
  Show({compass});
  stealtBar->SetActive(The<PlayerController>().isCrouched);
}

void GUIController::StopTime() {
  // The pitch is multiplied and not set, so that ResumeTime brings back whatever it was. Two stops
  // in a row would take 1 down to 0.25, and one resume would bring it only to 0.5; the time scale,
  // being set outright, has no such memory.
  Find<AudioSource>(object_name::kMusic)->pitch *= 0.5f;
  GetTime().scale = 0;
}

void GUIController::ResumeTime() {
  Find<AudioSource>(object_name::kMusic)->pitch *= 2;
  GetTime().scale = 1;
}

}  // namespace valley
