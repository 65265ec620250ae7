/*
 * Adds a hall's echoes to samples in place. Each sample is blurred, then fed into four delay lines
 * whose muffled outputs are mixed back into one another. The lines and filters keep their state,
 * so a long piece can be passed in consecutive stretches.
 */
#include "art/sound/reverb.h"

#include <cmath>

#include "art/sound/signal.h"

namespace valley::art {
namespace {

constexpr float kBlur = 0.6f;
constexpr float kWallBrightness = 0.6f;
// Keeps dying echoes out of the tiny numbers that processors are very slow with.
constexpr float kFloor = 1e-12f;

}  // namespace

Reverb::Reverb(float wetness, float decaySeconds) : wetness_(wetness) {
  for (size_t i = 0; i < echoes_.size(); ++i) {
    // Longer lines lose more on each pass, so all fade at one rate: for 2.2 seconds, 887 samples
    // keep about 0.88 and 1777 about 0.78.
    losses_[i] = std::pow(DecayPerSample(decaySeconds), static_cast<float>(echoes_[i].Length()));
  }
}

void Reverb::Apply(std::span<float> samples) {
  for (float& sample : samples) {
    const float blurred = Blur(sample + kFloor);
    for (size_t i = 0; i < echoes_.size(); ++i) {
      muffled_[i] += kWallBrightness * (echoes_[i].Out() * losses_[i] - muffled_[i]);
    }
    const auto [a, b, c, d] = muffled_;
    // These sign patterns, halved, keep the total energy unchanged, so only the losses and the
    // muffling make the echoes die.
    echoes_[0].In(blurred + (a + b + c + d) / 2);
    echoes_[1].In(blurred + (a - b + c - d) / 2);
    echoes_[2].In(blurred + (a + b - c - d) / 2);
    echoes_[3].In(blurred + (a - b - c + d) / 2);
    sample += wetness_ * (a - b + c - d) / 2;
  }
}

float Reverb::Blur(float sample) {
  for (Delay& blur : blurs_) {
    const float delayed = blur.Out();
    const float fed = sample + kBlur * delayed;
    // Out must be read before In, which overwrites the same slot.
    blur.In(fed);
    sample = delayed - kBlur * fed;
  }
  return sample;
}

}  // namespace valley::art
