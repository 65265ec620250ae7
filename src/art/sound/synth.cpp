/*
 * Computes sounds sample by sample from sines, filtered noise and a simulated string. Thump and
 * Noise shape a raw wave with Envelop, Ring and Pluck lose strength through their own feedback,
 * and Crackle scatters many Noise bursts. Sustain reads a Wavetable built once per note and steers
 * level, vibrato and filter in blocks. Chance comes only from the caller's generator, so the order
 * of the draws is part of the result.
 */
#include "art/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace valley::art {
namespace {

constexpr float kHighestPitch = 0.42f * kSampleRate;
constexpr float kStrikeSeconds = 0.001f;
constexpr float kTailSeconds = 0.005f;
// Slow changes, such as slides and vibrato, are worked out once for this many samples.
constexpr size_t kControlStep = 32;

float Ease(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

float SecondsAt(size_t sample) { return static_cast<float>(sample) / kSampleRate; }

// `level` starts to fall only once the eased rise is over, so a long attack uses up none of the
// decay. With a rise of 0 samples the division is never reached.
void Envelop(Signal& signal, float attack, float decay) {
  const size_t rise = SampleCount(attack);
  const float loss = DecayPerSample(decay);
  float level = 1;
  for (size_t i = 0; i < signal.samples.size(); ++i) {
    signal.samples[i] *= i < rise ? Ease(static_cast<float>(i) / rise) : level *= loss;
  }
  signal.FadeOut(kTailSeconds);
}

// A state-variable filter, which stays stable while its pitch slides.
class BandPass {
 public:
  void Tune(float pitch, float focus) {
    step_ = std::tan(kTurn / 2 * std::min(pitch, kHighestPitch) / kSampleRate);
    scale_ = 1 / (1 + step_ * (step_ + 1 / focus));
  }
  float Filter(float sample) {
    // Needs `low_` and `band_` as the last sample left them, so both are moved on only afterwards.
    const float band = scale_ * (band_ + step_ * (sample - low_));
    band_ = 2 * band - band_;
    low_ += 2 * step_ * band;
    return band;
  }

 private:
  float step_ = 0, scale_ = 0, band_ = 0, low_ = 0;
};

// One period of a timbre, with no harmonic too high to be sampled at that pitch.
class Wavetable {
 public:
  Wavetable(const Timbre& timbre, float pitch) {
    static const Period kSine = MakeSine();
    // For a pitch of 440 and a brightness of 3000 the middle limit is 7500 / 440, which admits 17
    // harmonics if the other two allow as many. The last limit, 64, leaves each harmonic at least
    // eight table points per wave.
    const float highest = std::min({kHighestPitch / pitch, 2.5f * timbre.brightness / pitch, kSize / 8.f});
    for (size_t n = 1; n <= highest; ++n) {
      const float strength = std::pow(n, -timbre.rolloff) * (n % 2 == 0 ? timbre.evenHarmonics : 1);
      // Harmonics that all start together would add up to one sharp edge.
      const size_t shift = n * n * kSize / 23;
      // Entry kSize repeats entry 0, so At can read `index + 1` without wrapping.
      for (size_t i = 0; i <= kSize; ++i) wave_[i] += strength * kSine[(i * n + shift) % kSize];
    }
  }

  // The whole range of `phase` is one period.
  float At(uint32_t phase) const {
    const size_t index = phase >> kFractionBits;
    const float fraction = static_cast<float>(phase & ((1 << kFractionBits) - 1)) / (1 << kFractionBits);
    return wave_[index] + (wave_[index + 1] - wave_[index]) * fraction;
  }
  // The 32-bit phase overflows once per period, so callers just keep adding steps. A quarter of
  // the sample rate gives 2^30, four steps to a period.
  static uint32_t PhaseStep(float pitch) { return static_cast<uint32_t>(pitch / kSampleRate * 0x1p32f); }

 private:
  static constexpr int kFractionBits = 23;
  static constexpr size_t kSize = 1 << (32 - kFractionBits);
  using Period = std::array<float, kSize + 1>;

  static Period MakeSine() {
    Period sine;
    for (size_t i = 0; i <= kSize; ++i) sine[i] = std::sin(kTurn * i / kSize);
    return sine;
  }

  Period wave_{};
};

// The shape of a string as the finger lets it go.
std::vector<float> PulledString(size_t length, const PluckShape& shape, Random& random) {
  std::vector<float> string(length);
  float roughness = 0;
  for (size_t i = 0; i < length; ++i) {
    const float along = static_cast<float>(i) / length;
    roughness += 0.4f * (random.Real(-2, 2) - roughness);
    // Two slopes meet at 1 above `place`, which must lie strictly between 0 and 1. With a place of
    // 0.2 the point at 0.6 gets min(3, 0.5) = 0.5.
    const float pull = std::min(along / shape.place, (1 - along) / (1 - shape.place));
    string[i] = 2 * pull + shape.scratch * roughness;
  }
  // A constant offset would pass through the smoothing in Pluck and go round the loop with the
  // wave.
  const float mean = std::accumulate(string.begin(), string.end(), 0.f) / length;
  for (float& point : string) point -= mean;
  return string;
}

}  // namespace

Signal Thump(Glide pitch, float decay) {
  Signal signal(decay);
  const float settling = DecayPerSample(decay / 2);
  float above = pitch.from - pitch.to, phase = 0;
  for (float& sample : signal.samples) {
    sample = std::sin(phase);
    // Only the distance to the last pitch shrinks: a glide from 120 to 40 starts about 80 above
    // and closes in on 40.
    phase += kTurn / kSampleRate * (pitch.to + (above *= settling));
  }
  Envelop(signal, kStrikeSeconds, decay);
  return signal;
}

Signal Ring(float pitch, std::initializer_list<float> overtones, float decay) {
  Signal signal(decay);
  float strength = 1, life = decay;
  for (const float overtone : overtones) {
    // Strength and life stay as they are here, so the next overtone takes over those of the
    // skipped one.
    if (pitch * overtone > kHighestPitch) continue;
    const double turn = kTurn * pitch * overtone / kSampleRate, loss = DecayPerSample(life);
    // Each value follows from the two before it, which gives a dying sine without a call to sin
    // per sample.
    const double pull = 2 * loss * std::cos(turn);
    double now = 0, next = strength * std::sin(turn);
    for (size_t i = 0; i < SampleCount(life); ++i) {
      signal.samples[i] += static_cast<float>(now);
      now = std::exchange(next, pull * next - loss * loss * now);
    }
    strength *= 0.7f;
    life *= 0.8f;
  }
  return signal.Normalize().FadeOut(kTailSeconds);
}

Signal Noise(const NoiseShape& shape, Random& random) {
  Signal signal(shape.attack + shape.decay);
  // One filter alone lets too much hiss through.
  BandPass first, second;
  for (size_t i = 0; i < signal.samples.size(); ++i) {
    if (i % kControlStep == 0) {
      const float way = static_cast<float>(i) / signal.samples.size();
      // The slide is even in octaves: from 400 to 100 it passes 200 halfway. Both ends must be
      // above zero.
      const float pitch = shape.pitch.from * std::pow(shape.pitch.to / shape.pitch.from, way);
      first.Tune(pitch, shape.focus);
      second.Tune(pitch, shape.focus / 2);
    }
    signal.samples[i] = second.Filter(first.Filter(random.Real(-1, 1)));
  }
  Envelop(signal, shape.attack, shape.decay);
  return signal.Normalize();
}

Signal Crackle(const CrackleShape& shape, Random& random) {
  Signal signal;
  for (int i = 0; i < shape.clicks; ++i) {
    const float pitch = shape.pitch * random.Real(0.5f, 1.5f);
    const float size = random.Real(0.2f, 1);
    const float time = random.Real(0, shape.seconds);
    // Cubing leaves many clicks faint and few loud: sizes 0.2, 0.5 and 1 give 0.008, 0.125 and 1.
    signal.Add(Noise({pitch, 2, kStrikeSeconds / 2, 0.01f + 0.02f * size}, random), size * size * size, time);
  }
  return signal.Normalize();
}

// The wave runs round a loop one period long and is smoothed on every lap. Smoothing takes part of a sample,
// and an all-pass filter makes up the fraction that tunes the loop.
Signal Pluck(const PluckShape& shape, Random& random) {
  // High notes run more laps, and would die at once if they were smoothed as much as low ones.
  constexpr float kFullySmoothedPitch = 180;
  const float smoothing = 0.5f * std::min(1.f, kFullySmoothedPitch / shape.pitch);
  const float period = kSampleRate / shape.pitch;
  const auto length = static_cast<size_t>(period - 1);
  // A lap is `length` samples plus the delays of the smoothing and the all-pass, and must total
  // one period. A period of 100.3 with a smoothing of 0.25 gives 99 points and leaves 1.05 to the
  // all-pass. Taking 1 off the period keeps that remainder at 0.5 or more. The pitch must not
  // exceed half the sample rate, or the string has no points.
  const float fraction = period - smoothing - length;
  const float tuning = (1 - fraction) / (1 + fraction);
  const float loss = std::pow(DecayPerSample(shape.decay), period);

  std::vector<float> string = PulledString(length, shape, random);
  Signal signal(std::min(shape.seconds, shape.decay));
  float last = 0, lastSmoothed = 0, tuned = 0;
  size_t next = 0;
  for (float& sample : signal.samples) {
    const float smoothed = (string[next] + smoothing * (last - string[next])) * loss;
    // Saved before the point is overwritten, because the smoothing mixes neighbours of the same
    // lap.
    last = string[next];
    tuned = tuning * (smoothed - tuned) + lastSmoothed;
    lastSmoothed = smoothed;
    sample = string[next] = tuned;
    if (++next == length) next = 0;
  }
  const size_t touch = std::min(SampleCount(2 * kStrikeSeconds), signal.samples.size());
  for (size_t i = 0; i < touch; ++i) signal.samples[i] *= static_cast<float>(i) / touch;
  return signal.FadeOut(shape.seconds / 4);
}

Signal Sustain(const Timbre& timbre, float pitch, float seconds, Random& random) {
  constexpr float kVibratoDelay = 0.5f;
  const Wavetable wave(timbre, pitch);
  const float vibratoRate = random.Real(4.8f, 5.6f);
  // The share of a second voice without vibrato. At a pitch of 440 a chorus of 0.005 puts it at
  // 442.2, which beats about twice a second.
  const float partner = timbre.chorus > 0 ? 0.28f : 0;
  BandPass air;
  air.Tune(2 * pitch, 2);

  Signal signal(seconds + timbre.release);
  uint32_t phase = 0, partnerPhase = 0;
  float level = 0, mellow = 0;
  for (size_t start = 0; start < signal.samples.size(); start += kControlStep) {
    const size_t end = std::min(start + kControlStep, signal.samples.size());
    const float time = SecondsAt(end);
    const float swell = Ease(time / timbre.attack) * Ease(1 - (time - seconds) / timbre.release);
    const float wobble = Ease(time / kVibratoDelay) * std::sin(kTurn * vibratoRate * time);
    // The target belongs to the end of the block and is approached in equal steps, so the level
    // never jumps between blocks.
    const float rise = (swell * (1 - 0.2f * Ease(time / seconds)) - level) / (end - start);
    // A soft note is also duller: at a brightness of 3000 the filter opens from 900 to 3000 as the
    // swell grows.
    const float openness = 1 - std::exp(-kTurn * timbre.brightness * (0.3f + 0.7f * swell) / kSampleRate);
    const uint32_t step = Wavetable::PhaseStep(pitch * (1 + timbre.vibrato * wobble));
    const uint32_t partnerStep = Wavetable::PhaseStep(pitch * (1 + timbre.chorus));
    for (size_t i = start; i < end; ++i) {
      float sample = (1 - partner) * wave.At(phase += step) + partner * wave.At(partnerPhase += partnerStep);
      if (timbre.breath > 0) sample += timbre.breath * air.Filter(random.Real(-1, 1));
      mellow += openness * (sample - mellow);
      signal.samples[i] = mellow * (level += rise);
    }
  }
  return signal;
}

}  // namespace valley::art
