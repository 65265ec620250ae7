/*
 * Applies each change to the mixer or the display at once, then stores the whole set through
 * SaveSettings. InForce serves both showing and saving, and reads the values in force instead of
 * the controls. While the scene has a PauseMenu, its effectVolumeBeforeMute stands for the effects
 * volume, because a pause mutes the mixer.
 */
#include "game/menus/settings_menu.h"

#include "engine/audio/audio.h"
#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "game/core/save_folder.h"
#include "game/core/save_load.h"
#include "game/menus/pause_menu.h"

namespace valley {

void SettingsMenu::FillSettings() {
  const SettingsData settings = InForce();
  masterVolume->SetValue(settings.masterVolume);
  effectsVolume->SetValue(settings.effectsVolume);
  musicVolume->SetValue(settings.musicVolume);
  qualitySettingsDropdown->SetValue(settings.qualityLevel);
}

void SettingsMenu::SetMasterVolume(float volume) {
  GetEngine().GetAudio().SetVolume(MixerParameter::MasterVolume, volume);
  SaveSettings();
}

void SettingsMenu::SetMusicVolume(float volume) {
  GetEngine().GetAudio().SetVolume(MixerParameter::MusicVolume, volume);
  SaveSettings();
}

// In the game the effects stay muted until the pause ends.
void SettingsMenu::SetEffectsVolume(float volume) {
  if (const auto pause = GetScene().FindFirst<PauseMenu>()) {
    // EndPause and Leave hand this value to the mixer.
    pause->effectVolumeBeforeMute = volume;
  } else {
    GetEngine().GetAudio().SetVolume(MixerParameter::EffectsVolume, volume);
  }
  SaveSettings();
}

void SettingsMenu::SetQuality(int qualityIndex) {
  GetEngine().GetDisplay().quality = static_cast<Quality>(qualityIndex);
  SaveSettings();
}

void SettingsMenu::SaveSettings() {
  // The record is replaced before the folder is checked, so SaveLoad holds the new settings even
  // if nothing is written.
  const SettingsData& settings = SaveLoad::Of(*this).globalSettingsData.emplace(InForce());
  // They hold for this game alone while another one owns the folder.
  if (!GetEngine().OwnsDataFolder()) return;
  try {
    SaveFolder(GetEngine()).WriteSettings(settings);
  } catch (const Error& error) {
    // A failed write is only reported; the change stays in force and in globalSettingsData.
    Complain(error.what());
  }
}

SettingsData SettingsMenu::InForce() const {
  const Audio& mixer = GetEngine().GetAudio();
  const auto pause = GetScene().FindFirst<PauseMenu>();
  return {
      .qualityLevel = static_cast<int>(GetEngine().GetDisplay().quality),
      .masterVolume = mixer.Volume(MixerParameter::MasterVolume),
      .musicVolume = mixer.Volume(MixerParameter::MusicVolume),
      .effectsVolume = pause ? pause->effectVolumeBeforeMute : mixer.Volume(MixerParameter::EffectsVolume)};
}

}  // namespace valley
