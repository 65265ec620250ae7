#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "scenes/valley/figures.h"

#include "bench/goals.h"

namespace valley {
namespace {

// Every role with every way of fighting in turn, which needs more rigs than the real cast does.
void MakeEightyFigures(benchmark::State& state) {
  for (auto _ : state) {
    Engine engine;
    FigureMaker maker;
    size_t triangles = 0;
    for (uint64_t i = 0; i < 80; ++i) {
      SceneObject& figure = engine.GetScene().Create("Figure");
      maker.AddPerson(figure, {art::kRoleNames[i % std::size(art::kRoleNames)].second,
                               art::kFightingNames[i / 3 % std::size(art::kFightingNames)].second, i});
      triangles += figure.Get<FigureRenderer>()->model.Finest()->TriangleCount();
    }
    state.counters["triangles each"] = triangles / 80.0;
  }
}
BENCHMARK(MakeEightyFigures)->Unit(benchmark::kMillisecond);

const bool kGoals = AddGoals({{{"MakeEightyFigures"}, Bound::AtMost, 150}});

}  // namespace
}  // namespace valley
