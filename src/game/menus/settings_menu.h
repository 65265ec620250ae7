#pragma once

#include "engine/scene/script.h"
#include "game/core/folder_records.h"

namespace valley {

class Dropdown;
class Slider;

// The settings window. Every change takes effect and is written at once.
class SettingsMenu final : public Script {
 public:
  Handle<Slider> masterVolume, musicVolume, effectsVolume;
  Handle<Dropdown> qualitySettingsDropdown;

  // Sets the controls to what is in force.
  void FillSettings();
  void SetMasterVolume(float volume);
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);
  void SetQuality(int qualityIndex);
  void SaveSettings();

 private:
  SettingsData InForce() const;
};

}  // namespace valley
