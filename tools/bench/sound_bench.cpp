/*
 * Times the making of all sounds, with their size as a counter, and a frame in which 150 looping
 * sources are mixed for one listener. Only the making has a goal, 250 ms of wall-clock time.
 */
#include <benchmark/benchmark.h>

#include "art/sound/effects.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

#include "bench/goals.h"

namespace valley {
namespace {

double Megabytes(const art::SoundLibrary& library) {
  size_t samples = 0;
  // Each effect names its place in the library by a pointer to member, so an effect added to that
  // list is counted here too.
  for (const art::SoundEffect& effect : art::Effects()) samples += (library.*effect.field)->samples.size();
  for (const SoundRef& piece : library.ambientMusic) samples += piece->samples.size();
  for (const SoundRef& piece : library.battleMusic) samples += piece->samples.size();
  // A sample takes two bytes and a megabyte is a million: 3,000,000 samples make 6.
  return samples * sizeof(int16_t) / 1e6;
}

void SynthesiseAllSounds(benchmark::State& state) {
  art::SoundLibrary library;
  for (auto _ : state) library = art::MakeSounds();
  state.counters["MB"] = Megabytes(library);
}
BENCHMARK(SynthesiseAllSounds)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The mixing is counted too, though a sound card has it done on a thread of its own.
void FrameWith150Walkers(benchmark::State& state) {
  Engine engine({.audioOutput = AudioOutput::Loopback});
  const SoundRef steps = art::MakeSounds().walkingSound;
  engine.GetScene().Create("Ears").Add<AudioListener>();
  for (int i = 0; i < 150; ++i) {
    // The walkers stand in a row, one unit apart from x = -75 to 74.
    engine.GetScene().Create("Walker", {i - 75, 0, 3}).Add<AudioSource>().PlayLooping(steps);
  }
  for (auto _ : state) {
    engine.RunFrame();
    benchmark::DoNotOptimize(engine.GetAudio().Listen(kFrameSeconds));
  }
}
BENCHMARK(FrameWith150Walkers)->Unit(benchmark::kMicrosecond);

const bool kGoals = AddGoals({{{"SynthesiseAllSounds"}, Bound::AtMost, 250}});

}  // namespace
}  // namespace valley
