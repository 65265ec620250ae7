#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "drive/game_commands.h"
#include "drive/steering.h"
#include "engine/navigation/navigation.h"
#include "engine/render/offscreen.h"
#include "engine/storage/record_codec.h"
#include "game/core/all_datas_type.h"
#include "scenes/assets.h"
#include "scenes/main_scene.h"

namespace valley {
namespace {

void Begin(Driver& driver) {
  NewGame(driver, "paladin");
  driver.Click("Let's do it...");
}

// Of the whole process so far: for a figure of one benchmark, run that one alone.
void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
}

// Land, places, sounds, icons, the whole game scene and its navigation mesh. Goal: under 2 s.
void ValleyFromNothing(benchmark::State& state) {
  Engine engine;
  const auto build = [&](auto more) {
    Scene scene(engine, "");
    BuildMainScene(scene, [](float) {});
    more(scene);
  };
  build([](Scene&) {});  // the shared assets and mesh, which are made once more below
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeAssets());
    build([](Scene& scene) { scene.GetNavigation().Bake(); });
  }
}
BENCHMARK(ValleyFromNothing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A frame and its picture with the HUD, at 1280x720. Goals with software rendering: 75, 45 and 25 a second at
// quality 0, 1 and 2, in under 300 MB.
void Picture(benchmark::State& state, Vec2 place, float yaw) {
  Driver driver;
  Begin(driver);
  PlacePlayer(driver, {place.x, GetAssets().valley.landscape.ground->HeightAt(place), place.y}, yaw);
  driver.GetEngine().GetDisplay().quality = static_cast<Quality>(state.range(0));
  driver.Wait(1);
  Offscreen offscreen;
  state.counters["triangles"] = offscreen.DrawAndFinish(driver.GetEngine()).triangles;
  for (auto _ : state) {
    driver.RunFrame();
    offscreen.DrawAndFinish(driver.GetEngine());
  }
  state.counters["fps"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
  ReportPeakMemory(state);
}

void AtEachQuality(benchmark::internal::Benchmark* bench) {
  bench->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(150);
}
BENCHMARK_CAPTURE(Picture, VillageSquare, Vec2(61, 34), 10)->Apply(AtEachQuality);
BENCHMARK_CAPTURE(Picture, SouthStreet, Vec2(55.7f, 3.5f), 9)->Apply(AtEachQuality);
BENCHMARK_CAPTURE(Picture, OldForest, Vec2(-140, 70), 100)->Apply(AtEachQuality);

// All of a save but for the file's write and sync. Goal: under 20 ms.
void SaveWithoutTheDisk(benchmark::State& state) {
  Driver driver;
  Begin(driver);
  driver.Wait(300);
  for (auto _ : state) {
    const AllDatasType save = AllDatasType::Capture(driver.GetScene());
    save.Check();
    benchmark::DoNotOptimize(WriteRecord(save, "TheValley"));
  }
}
BENCHMARK(SaveWithoutTheDisk)->Unit(benchmark::kMillisecond);

// From the menu to the first frame. Goal: a load takes at most 0.2 s more than a new game.
void IntoTheGame(benchmark::State& state, bool load) {
  Driver driver;
  Begin(driver);
  const int slot = SaveGame(driver);
  for (auto _ : state) {
    state.PauseTiming();
    driver.GetEngine().LoadScene("Menu");
    state.ResumeTiming();
    load ? LoadGame(driver, slot) : NewGame(driver, "paladin");
  }
}
BENCHMARK_CAPTURE(IntoTheGame, New, false)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(IntoTheGame, Load, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace valley
