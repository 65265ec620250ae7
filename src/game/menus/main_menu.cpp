/*
 * Sets up the start screen and leads from it into the game. OnReady restores the slot list, the
 * settings and the hero choices, and the buttons then change those choices or start a scene. The
 * choices live in a MenuVariables record shared through the engine, while slots and settings go
 * into SaveLoad. Both ways into the game run through the LoadingBar of the same object.
 */
#include "game/menus/main_menu.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/ui/toggle.h"
#include "game/core/game_manager.h"
#include "game/core/save_folder.h"
#include "game/core/save_load.h"
#include "game/core/services.h"
#include "game/menus/loading_bar.h"
#include "names/scenes.h"

namespace valley {

Routine LogoScript::LoadMenu() {
  co_await Seconds(2);
  GetEngine().LoadScene(scene_name::kMenu);
}

void MainMenu::OnReady() {
  // PauseMenu::BackToMenu leaves without calling ResumeTime, so the menu sets its own time scale.
  GetTime().scale = 1;
  const SaveFolder folder(GetEngine());
  LoadSaves(folder.ReadSlotList());
  // If there are no settings to read, the volumes and the quality stay as the engine has them.
  if (const auto settings = folder.ReadSettings()) LoadSettings(*settings);
  AdsService::ShowBanner(GetEngine());
  folderInUse->SetActive(!GetEngine().OwnsDataFolder());

  // Some class is always chosen, since even a load can end in a new game.
  const MenuVariables& choices = Choices();
  Choose(choices.playerClass);
  withQuestMarkersToggle->SetValue(choices.withQuestMarkers);
}

void MainMenu::PlayGame() {
  AdsService::ShowInterpages(GetEngine());
  Get<LoadingBar>()->StartRoutine(&LoadingBar::LoadMainScene, nullptr);
}

void MainMenu::Load() {
  AdsService::ShowInterpages(GetEngine());
  // The test matters, because LoadMainScene takes a null save for a new game.
  if (auto save = ReadSelectedSave())
    Get<LoadingBar>()->StartRoutine(&LoadingBar::LoadMainScene, std::move(save));
}

void MainMenu::WithQuestMarkersChange(bool isOn) { Choices().withQuestMarkers = isOn; }

void MainMenu::NewGameButtonActions() { WithQuestMarkersChange(withQuestMarkersToggle->Value()); }

void MainMenu::LoadSaves(const SaveAndLoadData& saveData) {
  SaveLoad& saves = SaveLoad::Of(*this);
  saves.listOfSave = saveData.index;
  saves.numberOfSave = saveData.numberOfSave;
  // Keeps the counter above each listed number: slots 2 and 7 with a stored counter of 5 make it
  // 8.
  for (const int number : saveData.index) saves.numberOfSave = std::max(saves.numberOfSave, number + 1);
}

void MainMenu::LoadSettings(const SettingsData& settingsData) {
  SaveLoad::Of(*this).globalSettingsData = settingsData;
  GetEngine().GetDisplay().quality = static_cast<Quality>(settingsData.qualityLevel);
  Audio& mixer = GetEngine().GetAudio();
  mixer.SetVolume(MixerParameter::MasterVolume, settingsData.masterVolume);
  mixer.SetVolume(MixerParameter::MusicVolume, settingsData.musicVolume);
  mixer.SetVolume(MixerParameter::EffectsVolume, settingsData.effectsVolume);
}

MenuVariables& MainMenu::Choices() const { return GetEngine().Shared<MenuVariables>(); }

void MainMenu::Choose(PlayerClass heroClass) {
  Choices().playerClass = heroClass;
  robberChosen->SetActive(heroClass == PlayerClass::Robber);
  paladinChosen->SetActive(heroClass == PlayerClass::Paladin);
  mageChosen->SetActive(heroClass == PlayerClass::Mage);
}

}  // namespace valley
