#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <functional>
#include <numeric>
#include <optional>

#include "drive/game_commands.h"
#include "drive/steering.h"
#include "drive/temporary_folder.h"
#include "drive/worst_saves.h"
#include "engine/navigation/navigation.h"
#include "engine/render/offscreen.h"
#include "engine/storage/files.h"
#include "engine/storage/record_codec.h"
#include "game/core/all_datas_type.h"
#include "game/core/save_folder.h"
#include "names/items.h"
#include "scenes/assets.h"
#include "scenes/main_scene.h"

#include "bench/goals.h"

namespace valley {
namespace {

void Begin(Driver& driver) {
  NewGame(driver, "paladin");
  driver.Click("Let's do it...");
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
  const RenderStats first = offscreen.DrawAndFinish(driver.GetEngine());
  state.counters["triangles"] = first.triangles;
  state.counters["draws"] = first.drawCalls;
  for (auto _ : state) {
    driver.RunFrame();
    offscreen.DrawAndFinish(driver.GetEngine());
  }
  state.counters["fps"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}

void AtEachQuality(benchmark::internal::Benchmark* bench) {
  bench->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(150);
}
BENCHMARK_CAPTURE(Picture, VillageSquare, Vec2(61, 34), 10)->Apply(AtEachQuality);
BENCHMARK_CAPTURE(Picture, SouthStreet, Vec2(55.7f, 3.5f), 9)->Apply(AtEachQuality);
BENCHMARK_CAPTURE(Picture, OldForest, Vec2(-144, 70), 100)->Apply(AtEachQuality);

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

// The most memory that the process of a game uses, read while it waits for its next command: the driver's
// rusage would count the benchmark's own, which it started out with.
double PeakMegabytes(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// What a game process did with its commands: the most memory it used, zero when it did not answer them all,
// when each was answered, in milliseconds from its start, and how many it could not do.
struct GameRun {
  double peakMegabytes = 0;
  std::vector<double> answeredAt;
  int failed = 0;
};

// Plays the commands in a game process of its own on the data folder.
GameRun PlayGameProcess(const std::filesystem::path& data, const std::string& commands) {
  const auto start = std::chrono::steady_clock::now();
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "valley-drive";
  const std::string folder = data.string();
  const char* arguments[] = {program.c_str(), "--data-dir", folder.c_str(), nullptr};
  std::array<int, 2> in{}, out{};
  if (pipe(in.data()) != 0 || pipe(out.data()) != 0) return {};
  posix_spawn_file_actions_t pipes;
  posix_spawn_file_actions_init(&pipes);
  posix_spawn_file_actions_adddup2(&pipes, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&pipes, out[1], STDOUT_FILENO);
  for (int end : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&pipes, end);
  pid_t child = 0;
  const int failed =
      posix_spawn(&child, program.c_str(), &pipes, nullptr, const_cast<char**>(arguments), environ);
  posix_spawn_file_actions_destroy(&pipes);
  close(in[0]);
  close(out[1]);
  if (failed) return {};

  const int expected = static_cast<int>(std::ranges::count(commands, '\n'));
  const bool written = write(in[1], commands.data(), commands.size()) == ssize_t(commands.size());
  FILE* answers = fdopen(out[0], "r");
  GameRun run;
  for (char line[4096];
       written && run.answeredAt.size() < size_t(expected) && std::fgets(line, sizeof line, answers);) {
    if (!std::string_view(line).starts_with(R"({"ok":)")) break;
    run.failed += !std::string_view(line).starts_with(R"({"ok":true)");
    run.answeredAt.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  const double peak = PeakMegabytes(child);
  close(in[1]);
  fclose(answers);
  waitpid(child, nullptr, 0);
  if (run.answeredAt.size() == size_t(expected)) run.peakMegabytes = peak;
  return run;
}

// A game in a process of its own at each quality, as a player has it: a minute in the village and a picture.
void GameProcess(benchmark::State& state) {
  const TemporaryFolder folder;
  SaveFolder(folder.Path()).WriteSettings({.qualityLevel = static_cast<int>(state.range(0))});
  const std::string commands = fmt::format("new-game paladin\nclick DialogAnswer1\nwait 60\nshot {}\n",
                                           (folder.Path() / "picture.png").string());
  for (auto _ : state) {
    const GameRun run = PlayGameProcess(folder.Path(), commands);
    if (run.peakMegabytes == 0 || run.failed) return state.SkipWithError("the game did not play through");
    state.counters["peak_MB"] = run.peakMegabytes;
  }
}
BENCHMARK(GameProcess)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// As the game would write it, were it not held to what can be read back.
std::string WriteUnread(const AllDatasType& save) {
  nrbf::Packer packer;
  const nrbf::Reference root = nrbf::Mapping<AllDatasType>::Pack(packer, save);
  return nrbf::WriteGraph(std::move(packer).Finish(root), "TheValley");
}

// Adds empty texts that nothing refers to, the smallest objects there are, until the file is `size` long.
std::string WithStrays(std::string bytes, size_t size) {
  bytes.pop_back();  // the end record
  for (int32_t id = 1'000'000; bytes.size() < size - 7; ++id) {
    bytes += '\x06';
    bytes.append(reinterpret_cast<const char*>(&id), sizeof id);
    bytes += '\0';
  }
  return bytes + '\x0b';
}

// The files that a load may meet, each as slot 0 beside an empty settings file; after them, the worst save of
// each record at its bound, as kWorstSaves lists them.
enum class SaveFile {
  Real,
  ZerosAfterTheEnd,
  StraysAfterTheRoot,
  MoreRowsThanARecordHolds,
  // The longest names and texts in a file of at most 8 MiB.
  LongestBagNames,
  LongestQuestTexts,
  // A real save beside the worst settings file and achievements file.
  BiggestSettings,
  BiggestAchievements,
  WorstOfARecord,
};
constexpr size_t kEightMiB = 8 << 20;
constexpr int kLoadCases = static_cast<int>(SaveFile::WorstOfARecord) + int(std::size(kWorstSaves));

// Whether a game loads the file as a save: no longer than 8 MiB, and within the reader's bounds.
bool Loads(const std::string& bytes) {
  if (bytes.size() > kEightMiB) return false;
  try {
    ReadRecord<AllDatasType>(bytes).CheckLoadable();
    return true;
  } catch (const Error&) {
    return false;
  }
}

// The file of the largest size, up to `most`, that still loads.
std::string Largest(const std::function<std::string(size_t)>& make, size_t most = 1 << 20) {
  size_t loads = 0, refused = most + 1;
  while (refused - loads > 1) {
    const size_t size = (loads + refused) / 2;
    (Loads(make(size)) ? loads : refused) = size;
  }
  return make(loads);
}

std::string MakeSaveFile(int index) {
  Driver driver;
  Begin(driver);
  driver.Wait(5);
  AllDatasType save = AllDatasType::Capture(driver.GetScene());
  const auto kind = static_cast<SaveFile>(std::min(index, static_cast<int>(SaveFile::WorstOfARecord)));
  switch (kind) {
    case SaveFile::ZerosAfterTheEnd: {
      // A run of nulls as long as a file of 8 MiB was once allowed to unpack.
      save.guardData.ID.resize(8 << 20);
      const std::string bytes = WriteUnread(save);
      return bytes + std::string((8 << 20) - bytes.size(), '\0');
    }
    case SaveFile::StraysAfterTheRoot:
      // Empty texts that nothing refers to, the smallest objects there are, until the file is 8 MiB.
      return WithStrays(WriteRecord(save, "TheValley"), kEightMiB);
    case SaveFile::MoreRowsThanARecordHolds:
      // Empty texts, each its own object, as many as the reader once took out before it refused the rows.
      save.guardData.ID.assign(nrbf::kMostUnpacked / 176, "");
      return WriteUnread(save);
    case SaveFile::LongestBagNames:
      return Largest([&](size_t length) {
        save.inventoryData.itemName.fill(std::string(length, 'a'));
        save.inventoryData.amountOfItems.fill(1);
        return WriteUnread(save);
      });
    case SaveFile::LongestQuestTexts:
      // Every quest in the journal and followed, each of its texts of its own.
      return Largest([&](size_t length) {
        QuestsData& quests = save.questsData;
        for (size_t quest = 0; quest < QuestsData::kQuests; ++quest) {
          const auto text = [&](size_t which) {
            return std::string(length, char('a' + (quest + which) % 26));
          };
          quests.description[quest] = text(0);
          quests.questName[quest] = text(1);
          quests.objectRewardName[quest] = text(2);
          for (size_t goal = 0; goal < QuestsData::kMostGoals; ++goal)
            quests.goal[quest][goal] = text(3 + goal);
          quests.isActive[quest] = quests.questActivated[quest] = true;
        }
        return WriteUnread(save);
      });
    case SaveFile::WorstOfARecord: {
      // As the game's own writer makes it, so that it is held to the bounds as a save is.
      const WorstSave worst = kWorstSaves[index - static_cast<int>(SaveFile::WorstOfARecord)];
      return WriteRecord(MakeWorstSave(driver.GetScene(), save, worst), "TheValley");
    }
    default: return WriteRecord(save, "TheValley");
  }
}

// The rows of a save that loads, in the records that hold rows.
double RowsOf(const std::string& bytes) {
  if (!Loads(bytes)) return 0;
  const AllDatasType save = ReadRecord<AllDatasType>(bytes);
  return double(save.guardData.ID.size() + save.civilianData.ID.size() + save.lootCrateData.ID.size() +
                save.animalData.ID.size() + save.birdsData.ID.size() + save.cloudData.ID.size() +
                save.itemData.itemName.size());
}

// Beside the save, the file of the cases that are not saves: settings followed by the smallest objects, which
// nothing refers to, until the file is 8 MiB; and as many achievements as 8 MiB holds, one to a short line.
std::optional<std::pair<std::filesystem::path, std::string>> FileBeside(int index) {
  if (index == static_cast<int>(SaveFile::BiggestSettings)) {
    return std::pair{"saves/-2.txt", WithStrays(WriteRecord(SettingsData{}, "TheValley"), kEightMiB)};
  }
  if (index == static_cast<int>(SaveFile::BiggestAchievements)) {
    std::string lines;
    for (int line = 0; lines.size() < kEightMiB - 16; ++line) lines += fmt::format("{:x}\n", line);
    return std::pair{"achievements.txt", lines};
  }
  return std::nullopt;
}

// The peak of a game process that loads the file from its menu, the time from the menu to the game's first
// frame, and that of the first five seconds of play after it; one that it cannot read leads into a new game.
void LoadProcess(benchmark::State& state) {
  const TemporaryFolder folder;
  SaveFolder(folder.Path()).WriteSettings({});
  const int index = static_cast<int>(state.range(0));
  std::string bytes = MakeSaveFile(index);
  std::filesystem::create_directories(folder.Path() / "saves");
  std::ofstream(folder.Path() / "saves" / "0.txt", std::ios::binary) << bytes;
  state.counters["rows"] = RowsOf(bytes);
  if (const auto beside = FileBeside(index)) {
    bytes = beside->second;
    std::ofstream(folder.Path() / beside->first, std::ios::binary) << bytes;
  }
  state.counters["file_kB"] = bytes.size() / 1024.0;
  for (auto _ : state) {
    // The menu is up once the logo is over. A file that is refused leaves the menu as it was.
    const GameRun run = PlayGameProcess(folder.Path(), "wait 3\nload 0\nwait 5\n");
    state.counters["peak_MB"] = run.peakMegabytes;
    if (run.peakMegabytes == 0) return state.SkipWithError("the game did not answer");
    state.counters["load_ms"] = run.answeredAt[1] - run.answeredAt[0];
    state.counters["play_ms"] = run.answeredAt[2] - run.answeredAt[1];  // the first five seconds in the game
    state.counters["load_play_ms"] = run.answeredAt[2] - run.answeredAt[0];
  }
}
BENCHMARK(LoadProcess)
    ->DenseRange(0, kLoadCases - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The slot lists that the menu may meet beside a real save in slot 0: a real list of a few saves, the longest
// that the game writes, and the longest without paths that it reads. No slot but 0 has a file.
enum class SlotList { Real, LongestWritten, LongestRead };

// The most slots that `fits` takes, found by halving.
int MostSlots(const std::function<bool(int)>& fits) {
  int taken = 1, refused = 1 << 22;
  while (refused - taken > 1) {
    const int count = taken + (refused - taken) / 2;
    (fits(count) ? taken : refused) = count;
  }
  return taken;
}

// Leaves the list in the folder, and gives the number of its slots.
int MakeSlotList(SlotList kind, const std::filesystem::path& data) {
  const SaveFolder folder(data);
  const auto numbers = [](int count) {
    std::vector<int> slots(count);
    std::iota(slots.begin(), slots.end(), 0);
    return slots;
  };
  const auto written = [&](int count) {
    try {
      folder.WriteSlotList(numbers(count), count);
      return true;
    } catch (const Error&) {
      return false;
    }
  };
  switch (kind) {
    case SlotList::Real: folder.WriteSlotList({0, 1, 2}, 3); return 3;
    case SlotList::LongestWritten: {
      const int count = MostSlots(written);
      written(count);
      return count;
    }
    case SlotList::LongestRead: {
      const auto list = [&](int count) {
        SaveAndLoadData record{.numberOfSave = count};
        record.path.resize(count);
        const std::vector<int> slots = numbers(count);
        record.index.assign(slots.begin(), slots.end());
        return record;
      };
      const int count = MostSlots([&](int count) {
        try {
          return !WriteRecord(list(count), "TheValley").empty();
        } catch (const Error&) {
          return false;
        }
      });
      ReplaceFile(folder.PathOf(-1), WriteRecord(list(count), "TheValley"));
      return count;
    }
  }
  return 0;
}

// From the menu, which reads the list, through its load window and a load, to the game's load window.
void SlotListInTheGame(benchmark::State& state) {
  Driver driver;
  Begin(driver);
  SaveGame(driver);
  const std::filesystem::path data = driver.GetEngine().DataFolder();
  state.counters["slots"] = MakeSlotList(static_cast<SlotList>(state.range(0)), data);
  state.counters["list_kB"] = std::filesystem::file_size(SaveFolder(data).PathOf(-1)) / 1024.0;
  for (auto _ : state) {
    state.PauseTiming();
    driver.GetEngine().LoadScene("Menu");
    state.ResumeTiming();
    LoadGame(driver, 0);
    for (const char* caption : {"PauseButton", "Load game"}) driver.Click(caption);
  }
}
BENCHMARK(SlotListInTheGame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The same in a game process of its own, for its peak.
void SlotListProcess(benchmark::State& state) {
  const TemporaryFolder folder;
  SaveFolder(folder.Path()).WriteSettings({});
  std::filesystem::create_directories(folder.Path() / "saves");
  std::ofstream(folder.Path() / "saves" / "0.txt", std::ios::binary)
      << MakeSaveFile(static_cast<int>(SaveFile::Real));
  state.counters["slots"] = MakeSlotList(static_cast<SlotList>(state.range(0)), folder.Path());
  for (auto _ : state) {
    const GameRun run = PlayGameProcess(folder.Path(), "load 0\npress pause\nclick \"Load game\"\nwait 1\n");
    if (run.peakMegabytes == 0 || run.failed) return state.SkipWithError("the game did not load");
    state.counters["peak_MB"] = run.peakMegabytes;
  }
}
BENCHMARK(SlotListProcess)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Every case of LoadProcess within 300 MB, and within ten times the load and play of a real save. The goals
// hold the names of their runs by view, so the names stay here.
const std::vector<std::string> kLoadRuns = [] {
  std::vector<std::string> runs;
  for (int index = 0; index < kLoadCases; ++index) runs.push_back(fmt::format("LoadProcess/{}", index));
  return runs;
}();
const bool kLoadGoals = [] {
  for (const std::string& run : kLoadRuns) {
    AddGoals({{{run, "peak_MB"}, Bound::AtMost, 300}});
    if (run != kLoadRuns.front())
      AddGoals({{{run, "load_play_ms"}, Bound::AtMost, 0, {kLoadRuns.front(), "load_play_ms"}, 10}});
  }
  return true;
}();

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
    {{"GameProcess/0", "peak_MB"}, Bound::AtMost, 300},
    {{"GameProcess/1", "peak_MB"}, Bound::AtMost, 300},
    {{"GameProcess/2", "peak_MB"}, Bound::AtMost, 300},
    {{"SlotListInTheGame/1"}, Bound::AtMost, 0, {"SlotListInTheGame/0"}, 10},
    {{"SlotListInTheGame/2"}, Bound::AtMost, 0, {"SlotListInTheGame/0"}, 10},
    {{"SlotListProcess/0", "peak_MB"}, Bound::AtMost, 300},
    {{"SlotListProcess/1", "peak_MB"}, Bound::AtMost, 300},
    {{"SlotListProcess/2", "peak_MB"}, Bound::AtMost, 300},
});

}  // namespace
}  // namespace valley
