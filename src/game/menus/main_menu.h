/*
 * Declares the logo, which moves on to the menu by itself after two seconds, and the main menu,
 * which adds starting, loading and the hero choice to the slot lists of SlotChooser. The three
 * class setters go through Choose, so the stored class and the visible frame change together.
 */
#pragma once

#include "game/core/folder_records.h"
#include "game/core/player_class.h"
#include "game/menus/slot_chooser.h"

namespace valley {

class Toggle;
struct MenuVariables;

class LogoScript final : public Script {
 public:
  // OnReady returns at once, and the wait goes on in the routine.
  void OnReady() override { StartRoutine(&LogoScript::LoadMenu); }
  Routine LoadMenu();
};

class MainMenu final : public SlotChooser {
 public:
  ObjectHandle loadSlotList;
  Handle<Toggle> withQuestMarkersToggle;
  ObjectHandle robberChosen, paladinChosen, mageChosen;  // one of these frames shows
  ObjectHandle folderInUse;                              // shows while another game owns the data folder

  void OnReady() override;

  void PlayGame();
  void Load();
  void SetIsRobber() { Choose(PlayerClass::Robber); }
  void SetIsPaladin() { Choose(PlayerClass::Paladin); }
  void SetIsMage() { Choose(PlayerClass::Mage); }
  void WithQuestMarkersChange(bool isOn);
  void NewGameButtonActions();
  void FillLoadList() { FillList(loadSlotList); }

 private:
  void LoadSaves(const SaveAndLoadData& saveData);
  void LoadSettings(const SettingsData& settingsData);
  MenuVariables& Choices() const;
  void Choose(PlayerClass heroClass);
};

}  // namespace valley
