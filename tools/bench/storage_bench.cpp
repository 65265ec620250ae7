#include <benchmark/benchmark.h>

#include "engine/storage/record_codec.h"

#include "bench/goals.h"

namespace valley {
namespace {

// Shaped like the rows of a save, and with more of them than the valley has.
struct Crowd {
  static constexpr std::string_view kClassName = "Crowd";
  static constexpr size_t kRows = 1000;

  std::vector<std::string> name = std::vector<std::string>(kRows, "1234.567-Village Guard-12");
  std::vector<glm::vec3> position = std::vector<glm::vec3>(kRows, {1, 2, 3});
  Grid<NullableText, 6> item = Grid<NullableText, 6>(kRows, {"Arrow", "Health potion"});
  Grid<int, 6> amount = Grid<int, 6>(kRows);

  void Members(auto& visit) {
    visit("name", name);
    visit("position", position);
    visit("item", item);
    visit("amount", amount);
  }
};

// A fifth at most of the 20 ms that a save may take.
void WriteRecordOf1000Rows(benchmark::State& state) {
  const Crowd crowd;
  for (auto _ : state) benchmark::DoNotOptimize(WriteRecord(crowd, "Bench"));
}
BENCHMARK(WriteRecordOf1000Rows)->Unit(benchmark::kMillisecond);

void ReadRecordOf1000Rows(benchmark::State& state) {
  const std::string bytes = WriteRecord(Crowd(), "Bench");
  for (auto _ : state) benchmark::DoNotOptimize(ReadRecord<Crowd>(bytes));
}
BENCHMARK(ReadRecordOf1000Rows)->Unit(benchmark::kMillisecond);

const bool kGoals = AddGoals({
    {{"WriteRecordOf1000Rows"}, Bound::AtMost, 4},
    {{"ReadRecordOf1000Rows"}, Bound::AtMost, 4},
});

}  // namespace
}  // namespace valley
