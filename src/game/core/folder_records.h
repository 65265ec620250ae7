#pragma once

#include "engine/storage/record.h"

namespace valley {

// The slot list. `path` is written for whoever else reads the file; the game goes by the numbers alone.
struct SaveAndLoadData {
  static constexpr std::string_view kClassName = "SaveAndLoadData";

  GenericList<NullableText> path;
  GenericList<int> index;
  int numberOfSave = 0;

  void Check() const;

  void Members(auto& visit) {
    visit("path", path);
    visit("index", index);
    visit("numberOfSave", numberOfSave);
  }
};

// Volumes are decibels.
struct SettingsData {
  static constexpr std::string_view kClassName = "SettingsData";

  int qualityLevel = 0;
  float masterVolume = 0, musicVolume = 0, effectsVolume = 0;

  void Check() const;

  void Members(auto& visit) {
    visit("qualityLevel", qualityLevel);
    visit("masterVolume", masterVolume);
    visit("musicVolume", musicVolume);
    visit("effectsVolume", effectsVolume);
  }
};

}  // namespace valley
