#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"

namespace valley {

class Scene;
class Voices;

// The mixer's parameters "Master volume", "Music volume" and "Effects volume".
enum class MixerParameter { MasterVolume, MusicVolume, EffectsVolume };

inline constexpr float kSilenceDecibels = -80;
inline constexpr int kMixSamplesPerSecond = 44100;

struct StereoSample {
  float left = 0, right = 0;
};

// The mixer. It keeps the time of every AudioSource in the scene and lets the loudest of them be heard.
class Audio {
 public:
  explicit Audio(AudioOutput output);
  ~Audio();

  // In decibels, 0 at first. A volume reads back as it was set, and lasts across scene loads.
  float Volume(MixerParameter parameter) const { return decibels_[static_cast<size_t>(parameter)]; }
  void SetVolume(MixerParameter parameter, float decibels) {
    decibels_[static_cast<size_t>(parameter)] = decibels;
  }

  // Once a frame, whatever the time scale.
  void Update(Scene& scene);

  // With the loopback output: the next stretch of the mix, as the last frame left it.
  std::vector<StereoSample> Listen(float seconds);

 private:
  float GroupGain(MixerParameter group) const;

  std::array<float, 3> decibels_{};
  uint64_t takes_ = 0;
  std::unique_ptr<Voices> voices_;  // none when there is nothing to play on
};

}  // namespace valley
