/*
 * Times the building of the whole landscape and reports how many scenery pieces, trunks and
 * obstacles the last one built holds; the goal allows one build at most 350 ms of wall-clock time.
 */
#include <benchmark/benchmark.h>

#include "scenes/valley/landscape.h"

#include "bench/goals.h"

namespace valley {
namespace {

void MakeTheLandscape(benchmark::State& state) {
  Landscape landscape;
  for (auto _ : state) landscape = MakeLandscape();
  state.counters["pieces"] = static_cast<double>(landscape.scenery->pieces.size());
  state.counters["trunks"] = static_cast<double>(landscape.trunks.size());
  state.counters["obstacles"] = static_cast<double>(landscape.obstacles.size());
}
BENCHMARK(MakeTheLandscape)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

const bool kGoals = AddGoals({{{"MakeTheLandscape"}, Bound::AtMost, 350}});

}  // namespace
}  // namespace valley
