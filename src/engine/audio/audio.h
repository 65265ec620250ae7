#pragma once

#include "engine/audio/audio_output.h"

namespace valley {

class Scene;

class Audio {
 public:
  explicit Audio(AudioOutput output);
  ~Audio();

  // Once a frame, whatever the time scale.
  void Update(Scene& scene);
};

}  // namespace valley
