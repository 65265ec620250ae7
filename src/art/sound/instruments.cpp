#include "art/sound/instruments.h"

#include <algorithm>

#include "art/sound/synth.h"

namespace valley::art {
namespace {

// clang-format off
constexpr Timbre kFlute{.rolloff = 2.1f, .evenHarmonics = 0.55f, .brightness = 3500, .attack = 0.045f,
                        .release = 0.07f, .vibrato = 0.004f, .breath = 0.12f};
constexpr Timbre kViol{.rolloff = 1.15f, .brightness = 1900, .attack = 0.07f, .release = 0.1f,
                       .vibrato = 0.005f, .chorus = 0.002f};
constexpr Timbre kStrings{.rolloff = 1.2f, .brightness = 1100, .attack = 0.35f, .release = 0.45f,
                          .vibrato = 0.003f, .chorus = 0.004f};
constexpr Timbre kHorn{.rolloff = 1.1f, .brightness = 1100, .attack = 0.06f, .release = 0.11f,
                       .vibrato = 0.0015f, .chorus = 0.0015f};
// clang-format on

// The player draws breath or turns the bow just before the next note, so that repeated notes are heard apart.
template <const Timbre& kTimbre>
Signal Held(float pitch, float seconds, Random& random) {
  return Sustain(kTimbre, pitch, seconds - std::min(0.04f, seconds / 4), random);
}

Signal Lute(float pitch, float seconds, Random& random) {
  return Pluck({pitch, seconds + 0.3f, 3.2f, 0.14f, 0.35f}, random);
}

Signal Harp(float pitch, float seconds, Random& random) {
  return Pluck({pitch, seconds + 0.65f, 3.5f, 0.3f, 0.15f}, random);
}

// Low notes are the boom of the skin's middle, high ones taps near the rim.
Signal Drum(float pitch, float, Random& random) {
  const float decay = std::min(55 / pitch, 0.8f);
  return Thump({1.6f * pitch, pitch}, decay)
      .Add(Ring(pitch, {1.59f, 2.14f, 2.65f, 3.16f, 4.06f}, 0.6f * decay), 0.6f)
      .Add(Noise({.pitch = 9 * pitch, .decay = 0.09f}, random), 0.5f);
}

constexpr Instrument kInstruments[] = {
    {"lute", Lute},
    {"harp", Harp},
    {"flute", Held<kFlute>},
    {"viol", Held<kViol>},
    {"strings", Held<kStrings>},
    {"horn", Held<kHorn>},
    {"drum", Drum},
};

}  // namespace

std::span<const Instrument> Instruments() { return kInstruments; }

}  // namespace valley::art
