#pragma once

#include "engine/scene/script.h"

namespace valley {

class LoadingBar;

class PauseMenu final : public Script {
 public:
  float effectVolumeBeforeMute = 0;  // decibels; also what the effects will be once the pause ends

  // Pauses or resumes.
  void Pause();
  void Save();
  // These two also serve the death screen.
  void Load();
  void BackToMenu();

 private:
  void BeginPause();
  void EndPause();
  LoadingBar& Leave();
};

}  // namespace valley
