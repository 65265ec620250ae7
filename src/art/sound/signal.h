#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"

namespace valley::art {

inline constexpr int kSampleRate = 22050;
inline constexpr float kTurn = 6.2831853f;

constexpr size_t SampleCount(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

// A sound in the making, built up in layers.
struct Signal {
  std::vector<float> samples;

  explicit Signal(float seconds = 0) : samples(SampleCount(seconds)) {}

  // Mixes a layer in from `seconds` on, and grows to hold it.
  Signal& Add(const Signal& layer, float gain = 1, float seconds = 0);
  // Eases the last stretch down to nothing.
  Signal& FadeOut(float seconds);
  // Cuts to length and folds what rings past the end onto the start, so that it repeats without a seam.
  Signal& Loop(float seconds);
  // Scales it so that its highest sample is 1.
  Signal& Normalize();
  // Puts it in a hall and lets the echoes die away.
  Signal& Reverberate(float wetness, float decaySeconds);

  // Brings its loudest tenth of a second to `decibels` below full scale, or as near as its peaks allow.
  SoundRef Finish(std::string name, float decibels) const;
};

// The gain that brings samples of this mean square to `decibels`, unless their peak would come near clipping.
float LevellingGain(double meanSquare, float peak, float decibels);
// The factor for each sample that dies away by 60 decibels in that time.
float DecayPerSample(float seconds);

}  // namespace valley::art
