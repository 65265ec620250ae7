#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio.h"

namespace valley {

// What a test hears of the mix, where full scale is 1.
using Recording = std::vector<StereoSample>;

// The largest change of the left channel from one sample to the next: a click stands out as one.
inline float LargestStep(const Recording& mix) {
  float largest = 0;
  for (size_t i = 1; i < mix.size(); ++i)
    largest = std::max(largest, std::abs(mix[i].left - mix[i - 1].left));
  return largest;
}

// The longest stretch, in seconds, in which the left channel stays 60 decibels below full scale.
inline float LongestSilence(const Recording& mix, int samplesPerSecond = kMixSamplesPerSecond) {
  constexpr float kSilent = 0.001f;
  size_t longest = 0, run = 0;
  for (const StereoSample& sample : mix) {
    run = std::abs(sample.left) < kSilent ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return static_cast<float>(longest) / samplesPerSecond;
}

}  // namespace valley
