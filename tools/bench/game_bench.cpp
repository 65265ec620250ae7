#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/game_commands.h"
#include "drive/steering.h"
#include "drive/temporary_folder.h"
#include "engine/navigation/navigation.h"
#include "engine/render/offscreen.h"
#include "engine/storage/files.h"
#include "engine/storage/record_codec.h"
#include "game/core/all_datas_type.h"
#include "scenes/assets.h"
#include "scenes/main_scene.h"

#include "bench/goals.h"

extern char** environ;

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

// Land, places, sounds, icons, the whole game scene and its navigation mesh.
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

// A frame and its picture with the HUD, at 1280x720, at each quality. The peak is of the whole benchmark
// process.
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

// All of a save but for the file's write and sync.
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

// From the menu to the first frame.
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

// A game in a process of its own, as a player has it: a minute in the village and a picture of it.
void GameProcess(benchmark::State& state) {
  const TemporaryFolder folder;
  const std::filesystem::path script = folder.Path() / "script";
  ReplaceFile(script, fmt::format("new-game paladin\nclick DialogAnswer1\nwait 60\nshot {}\n",
                                  (folder.Path() / "picture.png").string()));
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "valley-drive";
  const std::string data = (folder.Path() / "data").string(), scriptPath = script.string();
  for (auto _ : state) {
    const char* arguments[] = {program.c_str(), "--data-dir", data.c_str(), scriptPath.c_str(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed =
        posix_spawn(&child, program.c_str(), &quiet, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed) return state.SkipWithError("valley-drive cannot be started");
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return state.SkipWithError("valley-drive failed");
    state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
  }
}
BENCHMARK(GameProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

const bool kGoals = AddGoals({
    {{"ValleyFromNothing"}, Bound::AtMost, 2000},
    {{"Picture/VillageSquare/0", "fps"}, Bound::AtLeast, 75},
    {{"Picture/VillageSquare/1", "fps"}, Bound::AtLeast, 45},
    {{"Picture/VillageSquare/2", "fps"}, Bound::AtLeast, 25},
    {{"Picture/SouthStreet/0", "fps"}, Bound::AtLeast, 75},
    {{"Picture/SouthStreet/1", "fps"}, Bound::AtLeast, 45},
    {{"Picture/SouthStreet/2", "fps"}, Bound::AtLeast, 25},
    {{"Picture/OldForest/0", "fps"}, Bound::AtLeast, 75},
    {{"Picture/OldForest/1", "fps"}, Bound::AtLeast, 45},
    {{"Picture/OldForest/2", "fps"}, Bound::AtLeast, 25},
    {{"SaveWithoutTheDisk"}, Bound::AtMost, 20},
    {{"IntoTheGame/Load"}, Bound::AtMost, 200, {"IntoTheGame/New"}},
    {{"GameProcess", "peak_MB"}, Bound::AtMost, 300},
});

}  // namespace
}  // namespace valley
