#include <algorithm>
#include <cmath>

#include "art/sound/reverb.h"
#include "art/sound/score.h"

namespace valley::art {
namespace {

// A piece is played a second at a time, so that it is never held whole in floats.
constexpr float kStretchSeconds = 1;
// What rings on past the last bar: the next piece, or the piece again, begins under it.
constexpr float kTailSeconds = 2;
// The sum of the voices that fills 16 bits, before the piece is brought to its level.
constexpr float kFullScale = 4;
constexpr float kUnevenness = 0.1f;

struct Hall {
  float wetness, decaySeconds, decibels;
};
constexpr Hall kCalmHall{0.42f, 2.2f, -26};
constexpr Hall kBattleHall{0.3f, 1.5f, -23};

void Record(std::span<const float> stretch, Sound& sound) {
  for (const float sample : stretch) {
    sound.samples.push_back(static_cast<int16_t>(std::clamp(sample / kFullScale, -1.f, 1.f) * INT16_MAX));
  }
}

// Brings the piece to its level, and lets its tail die away.
void LevelAndFade(Sound& sound, float decibels) {
  int64_t energy = 0;
  int peak = 0;
  for (const int sample : sound.samples) {
    energy += sample * sample;
    peak = std::max(peak, std::abs(sample));
  }
  const double meanSquare = static_cast<double>(energy) / sound.samples.size();
  const float gain = LevellingGain(meanSquare, static_cast<float>(peak), decibels) * INT16_MAX;
  const size_t end = sound.samples.size();
  for (size_t i = 0; i < end; ++i) {
    const float fade = std::min(static_cast<float>(end - i) / sound.tail, 1.f);
    sound.samples[i] = static_cast<int16_t>(sound.samples[i] * gain * fade);
  }
}

}  // namespace

SoundRef Perform(const Score& score) {
  const Hall& hall = score.mood == Mood::Calm ? kCalmHall : kBattleHall;
  const auto stretches = static_cast<int>(std::ceil((score.seconds + kTailSeconds) / kStretchSeconds));
  constexpr size_t kStretch = SampleCount(kStretchSeconds);
  Reverb reverb(hall.wetness, hall.decaySeconds);
  Random random(score.notes.size());
  Sound sound{score.title, kSampleRate};
  sound.samples.reserve(stretches * kStretch);

  Signal sounding;
  auto note = score.notes.begin();
  for (int i = 0; i < stretches; ++i) {
    const float now = i * kStretchSeconds;
    for (; note != score.notes.end() && note->start < now + kStretchSeconds; ++note) {
      const float touch = 1 + random.Real(-kUnevenness, kUnevenness);
      sounding.Add(note->instrument->play(note->pitch, note->seconds, random), note->volume * touch,
                   note->start - now);
    }
    sounding.samples.resize(std::max(sounding.samples.size(), kStretch));
    const std::span stretch(sounding.samples.data(), kStretch);
    reverb.Apply(stretch);
    Record(stretch, sound);
    sounding.samples.erase(sounding.samples.begin(), sounding.samples.begin() + kStretch);
  }
  sound.samples.resize(SampleCount(score.seconds + kTailSeconds));
  sound.tail = sound.samples.size() - SampleCount(score.seconds);
  LevelAndFade(sound, hall.decibels);
  return std::make_shared<const Sound>(std::move(sound));
}

}  // namespace valley::art
