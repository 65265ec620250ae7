#pragma once

#include "engine/scene/script.h"

namespace valley {

// Knows the windows and panels of the game scene, and opens and closes those that are not the pause's.
class GUIController final : public Script {
 public:
  // The heads-up display
  ObjectHandle permanentGUI;  // hidden behind full windows
  ObjectHandle control;       // the sticks and buttons
  ObjectHandle pointer, compass, stealtBar, itemInfoRay;
  ObjectHandle personName, enemyHPPlayer;  // the plates, each with a text
  ObjectHandle paladinList, thiefList, mageList;
  ObjectHandle needIngridient, needToBeRobber, enoughMana;

  // The pause menu sets it; it lives here so that the journal, the player and the driver can ask without the
  // menus.
  bool gameIsPaused = false;

  // The journal
  bool GUIopened = false;
  ObjectHandle journal;  // all of it; hidden while something is read from the bag
  ObjectHandle blurScreen;
  ObjectHandle tabs;  // their buttons, and the one that closes the journal
  ObjectHandle inventoryUI, questUI, skillUI, statsUI;
  ObjectHandle characterInfoInventory, itemInfoInventory;

  // Other windows
  ObjectHandle lootWindow, cookWindow, alchemyWindow, dialogueUI;
  ObjectHandle shop, hunterShop, thiefShop, paladinShop, mageShop;
  ObjectHandle pauseMenu, loadMenu, saveMenu, settingsMenu, deathBlur, deathMenu;

  void OnReady() override;

  // Opens or closes the journal.
  void JournalGUI();
  void OpenInventory();
  void OpenQuests() { OpenTab(questUI); }
  void OpenStats() { OpenTab(statsUI); }
  void OpenSkills();
  void ShowCharacter();

  void CloseLootWindow();
  void CloseCookWindow() { CloseCraftWindow(cookWindow); }
  void CloseAlchemyWindow() { CloseCraftWindow(alchemyWindow); }
  // From a conversation, and back to it.
  void MarketWindowControl();
  void HideMarket();

  // Hides the notices, the compass and whatever the crosshair has shown, as a window opens.
  void ClearView();
  void RestoreView();
  // The music drops an octave meanwhile.
  void StopTime();
  void ResumeTime();

 private:
  void OpenJournal();
  void CloseJournal();
  void OpenTab(ObjectHandle tab);
  void CloseCraftWindow(ObjectHandle window);
  void SetTrading(bool trading);
};

}  // namespace valley
