/*
 * Implements the mixing steps that shape a signal, and its conversion to 16-bit sound. The steps
 * change the samples in place and return the same signal, so they can be chained. Finish leaves
 * the signal alone and measures its loudness and peak to choose one gain for the whole sound.
 */
#include "art/sound/signal.h"

#include <algorithm>
#include <cmath>

#include "art/sound/reverb.h"

namespace valley::art {
namespace {

constexpr float kHighestPeak = 0.85f;
constexpr size_t kLoudnessWindow = SampleCount(0.1);

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double LoudestMeanSquare(const std::vector<float>& samples) {
  double energy = 0, loudest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Drops the sample leaving the 2205-sample window, so one pass suffices. Sounds shorter than
    // the window are averaged as if silence followed.
    if (i >= kLoudnessWindow) energy -= samples[i - kLoudnessWindow] * samples[i - kLoudnessWindow];
    loudest = std::max(loudest, energy);
  }
  return loudest / kLoudnessWindow;
}

}  // namespace

Signal& Signal::Add(const Signal& layer, float gain, float seconds) {
  const size_t start = SampleCount(seconds);
  samples.resize(std::max(samples.size(), start + layer.samples.size()));
  for (size_t i = 0; i < layer.samples.size(); ++i) samples[start + i] += layer.samples[i] * gain;
  return *this;
}

Signal& Signal::FadeOut(float seconds) {
  const size_t count = std::min(SampleCount(seconds), samples.size());
  // Counts back from the end, so the very last sample becomes zero.
  for (size_t i = 0; i < count; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / count;
  return *this;
}

Signal& Signal::Loop(float seconds) {
  const size_t length = SampleCount(seconds);
  // The remainder lets a long ring wrap around several times. A signal shorter than the loop is
  // padded with silence instead.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
  return *this;
}

Signal& Signal::Normalize() {
  const float peak = Peak(samples);
  if (peak == 0) return *this;
  for (float& sample : samples) sample /= peak;
  return *this;
}

Signal& Signal::Reverberate(float wetness, float decaySeconds) {
  // The added room equals the fade, so only the echoes after the original end are faded.
  samples.resize(samples.size() + SampleCount(decaySeconds / 2));
  Reverb(wetness, decaySeconds).Apply(samples);
  return FadeOut(decaySeconds / 2);
}

SoundRef Signal::Finish(std::string name, float decibels) const {
  const float gain = LevellingGain(LoudestMeanSquare(samples), Peak(samples), decibels) * INT16_MAX;
  Sound sound{std::move(name), kSampleRate, std::vector<int16_t>(samples.size())};
  std::ranges::transform(samples, sound.samples.begin(),
                         [&](float sample) { return static_cast<int16_t>(sample * gain); });
  return std::make_shared<const Sound>(std::move(sound));
}

float LevellingGain(double meanSquare, float peak, float decibels) {
  if (peak == 0) return 0;
  // At -20 decibels the target is 0.1, so a root mean square of 0.2 gives 0.5, and a peak of 2
  // would lower that to 0.425. Mean square and peak must be in the same units.
  return std::min(std::pow(10.f, decibels / 20) / static_cast<float>(std::sqrt(meanSquare)),
                  kHighestPeak / peak);
}

float DecayPerSample(float seconds) { return std::pow(0.001f, 1 / (seconds * kSampleRate)); }

}  // namespace valley::art
