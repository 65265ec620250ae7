/*
 * Times a frame with many waiting routines, and a lookup by name among 5000 objects. The first
 * goal is relative: 100,000 waiting routines may add at most 20 microseconds to a frame without
 * any, so it is judged only when both runs take place.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/scene/script.h"

#include "bench/goals.h"

namespace valley {
namespace {

struct Sleeper final : Script {
  Routine Sleep(float seconds) { co_await Seconds(seconds); }
};

void FrameWithWaitingRoutines(benchmark::State& state) {
  Engine engine;
  auto& sleeper = engine.GetScene().Create("Sleeper").Add<Sleeper>();
  // At 1e9 seconds no routine wakes during the benchmark.
  for (int i = 0; i < state.range(0); ++i) sleeper.StartRoutine(&Sleeper::Sleep, 1e9f);
  for (auto _ : state) engine.RunFrame();
}
BENCHMARK(FrameWithWaitingRoutines)->Arg(0)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void FindByNameAmong5000(benchmark::State& state) {
  Engine engine;
  std::vector<std::string> names;
  for (int i = 0; i < 5000; ++i)
    engine.GetScene().Create(names.emplace_back(fmt::format("Watchtower {}", i)));
  size_t next = 0;
  // 37 shares no factor with 5000, so the lookups jump about yet reach every name before one
  // repeats.
  for (auto _ : state) benchmark::DoNotOptimize(engine.GetScene().Find(names[next++ * 37 % names.size()]));
}
BENCHMARK(FindByNameAmong5000);

const bool kGoals = AddGoals({
    {{"FrameWithWaitingRoutines/100000"}, Bound::AtMost, 20, {"FrameWithWaitingRoutines/0"}},
    {{"FindByNameAmong5000"}, Bound::AtMost, 100},
});

}  // namespace
}  // namespace valley
