#include <benchmark/benchmark.h>

#include "scenes/valley/landscape.h"

namespace valley {
namespace {

// Goal: under 350 ms on 8 cores.
void MakeTheLandscape(benchmark::State& state) {
  Landscape landscape;
  for (auto _ : state) landscape = MakeLandscape();
  state.counters["pieces"] = static_cast<double>(landscape.scenery->pieces.size());
  state.counters["trunks"] = static_cast<double>(landscape.trunks.size());
  state.counters["obstacles"] = static_cast<double>(landscape.obstacles.size());
}
BENCHMARK(MakeTheLandscape)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace valley
