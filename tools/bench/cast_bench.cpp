// What the characters cost in the real valley, without drawing. Each iteration is one frame.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <ctime>

#include "drive/game_commands.h"
#include "drive/steering.h"
#include "game/characters/citizen_ai_patrol.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/guard_ai.h"
#include "game/characters/trades.h"
#include "game/core/game_manager.h"

#include "bench/goals.h"

namespace valley {
namespace {

// Counted in frames, so it serves both as an iteration count and as a divisor of frame numbers.
constexpr int kMinute = 60 * kFramesPerSecond;
constexpr int kDeathless = 1'000'000;

void Begin(Driver& driver) {
  NewGame(driver, "paladin");
  driver.Click("DialogAnswer1");
}

// In milliseconds of processor time.
double TimeFrame(Driver& driver) {
  // std::clock adds up the processor time of the whole process: sleeping costs nothing, but work
  // on other threads counts.
  const std::clock_t start = std::clock();
  driver.RunFrame();
  return 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC;
}

void WholeCast(benchmark::State& state) {
  Driver driver;
  Begin(driver);
  std::vector<double> times;
  for (auto _ : state) times.push_back(TimeFrame(driver));
  std::ranges::sort(times);
  // The times must be sorted by now. Of 1000 frames this would read index 990, the tenth slowest.
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
}
BENCHMARK(WholeCast)->Iterations(2 * kMinute)->Unit(benchmark::kMillisecond);

// Two ranks of every kind across the rabbits' meadow. Nobody falls, so the battle keeps its size.
void Battle(benchmark::State& state) {
  // StrangeRoyalist stands in twice so that both sides have the five names that pair % 5 picks
  // from.
  constexpr std::string_view kSides[2][5] = {
      {"Royalist1", "Royalist2", "StrangeRoyalist", "HeadOfRoyalists", "StrangeRoyalist"},
      {"Bandit1", "Bandit2", "Bandit3", "Bandit4", "Bandit5"}};
  constexpr int kRank = 15;
  Driver driver;
  Begin(driver);
  Scene& scene = driver.GetScene();
  for (int i = 0; i < state.range(0); ++i) {
    const int side = i % 2, pair = i / 2, field = pair / kRank;
    // Opponents of a pair stand 8 apart in x, and pairs follow each other 2 apart in z, 15 to a
    // field. Fighter 37 has side 1, pair 18 and field 1, so it stands at x = -45 + 30 + 8 = -7 and
    // z = -38 + 2 * 3 = -32. With 120 fighters there are four fields, two by two.
    const Vec3 place{-45 + 30 * (field % 2) + 8 * side, 21, -38 + 40 * (field / 2) + 2 * (pair % kRank)};
    GuardAI& fighter =
        *scene.Instantiate(*scene.Find(kSides[side][pair % 5]), place, kNoRotation).Get<GuardAI>();
    fighter.currentHP = kDeathless;
  }
  for (auto _ : state) driver.RunFrame();
  int fighting = 0;
  // Counted after the last frame and over the whole scene, so alerted guards that were not placed
  // above are included.
  scene.ForEach<GuardAI>([&](const GuardAI& warrior) { fighting += warrior.isAlerted; });
  state.counters["fighting"] = fighting;
}
BENCHMARK(Battle)->Arg(30)->Arg(120)->Iterations(kMinute)->Unit(benchmark::kMillisecond);

// With no guard left to help, everyone flees the player for ten minutes.
void TerrifiedVillage(benchmark::State& state) {
  Driver driver;
  Begin(driver);
  Scene& scene = driver.GetScene();
  scene.The<GameManager>().villageAttackedByPlayer = true;
  for (const auto& warrior : scene.FindAll<GuardAI>())
    warrior->Object().SetActive(!warrior->Object().HasTag(Tag("VillageGuard")));
  PlacePlayerBefore(driver, "Village Merchant");
  const ObjectHandle player = scene.The<PlayerController>().Object();
  std::vector<double> minutes(10);
  int frame = 0;
  for (auto _ : state) {
    // Fright is renewed before every frame, outside the span that TimeFrame measures.
    scene.ForEach<CivilianAI>([&](CivilianAI& villager) { villager.Frighten(player); });
    // Each frame adds its share of a mean, so an entry ends up as the average milliseconds per
    // frame of that minute. The index stays within 0 to 9 only because the benchmark runs exactly
    // ten minutes of frames; a longer run needs a longer vector.
    minutes[frame++ / kMinute] += TimeFrame(driver) / kMinute;
  }
  state.counters["second_minute_ms"] = minutes[1];
  state.counters["tenth_minute_ms"] = minutes[9];
}
BENCHMARK(TerrifiedVillage)->Iterations(10 * kMinute)->Unit(benchmark::kMillisecond);

// Of the patrols and workers, those who stay where they are for two minutes.
int CountStalled(Driver& driver) {
  // Pairs each walker with the place where it stood when the count began.
  std::vector<std::pair<ObjectHandle, Vec3>> still;
  for (const auto& inhabitant : driver.GetScene().FindAllIncludingInactive<Inhabitant>()) {
    if (inhabitant->Get<CitizenAIPatrol>() || TradeOf(inhabitant->Object().Name()))
      still.emplace_back(inhabitant->Object(), inhabitant->Position());
  }
  for (int second = 0; second < 120; ++second) {
    // Distance is taken from the starting place once a second, and whoever is found more than 2
    // away is dropped for good. Someone who walks off and returns is therefore not stalled, but
    // someone pacing within 2 units is.
    driver.Wait(1);
    std::erase_if(still,
                  [](const auto& walker) { return Distance(walker.first->Position(), walker.second) > 2; });
  }
  return static_cast<int>(still.size());
}

void HourAlone(benchmark::State& state) {
  constexpr int kSettled = 10 * kMinute;
  Driver driver;
  Begin(driver);
  // Taken before the first frame, so that a character whose object is gone by the end still has an
  // entry here and counts as a death.
  const auto cast = driver.GetScene().FindAllIncludingInactive<Inhabitant>();
  const auto heapKb = [] { return mallinfo2().uordblks / 1024.0; };
  double settledKb = 0;
  int frame = 0;
  for (auto _ : state) {
    driver.RunFrame();
    // The baseline waits ten minutes, so the growth covers the remaining fifty and leaves out what
    // the start of the game allocates.
    if (++frame == kSettled) settledKb = heapKb();
  }
  // Read before CountStalled, which plays two more minutes and would add their allocations to the
  // growth.
  state.counters["heap_growth_kB"] = heapKb() - settledKb;
  state.counters["deaths"] =
      std::ranges::count_if(cast, [](const auto& it) { return !it || !it->IsLiving(); });
  state.counters["stalled"] = CountStalled(driver);
}
BENCHMARK(HourAlone)->Iterations(60 * kMinute)->Unit(benchmark::kMillisecond);

// A goal that names a second run is measured against it: Battle/120 may take five times as long as
// Battle/30 for four times the fighters, which leaves room for linear growth but not for
// quadratic, at sixteen times. The names must match the registered benchmarks and their counters.
const bool kGoals = AddGoals({
    {{"WholeCast"}, Bound::AtMost, 0.5},
    {{"WholeCast", "p99_ms"}, Bound::AtMost, 2},
    {{"Battle/30"}, Bound::AtMost, 1},
    {{"Battle/120"}, Bound::AtMost, 0, {"Battle/30"}, 5},
    // Ten minutes among them do not slow the game: a quarter more is noise.
    {{"TerrifiedVillage", "tenth_minute_ms"},
     Bound::AtMost,
     0,
     {"TerrifiedVillage", "second_minute_ms"},
     1.25},
    {{"HourAlone", "deaths"}, Bound::AtMost, 0},
    {{"HourAlone", "stalled"}, Bound::AtMost, 0},
    {{"HourAlone", "heap_growth_kB"}, Bound::AtMost, 64},
});

}  // namespace
}  // namespace valley
