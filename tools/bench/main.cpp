// valley-bench: runs the benchmarks, then prints one table of every figure against its goal. It fails when a
// goal is missed. --benchmark_filter=REGEX runs some of them.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/goals.h"

namespace valley {
namespace {

// The list is a local static so that it exists at the first AddGoals call. Those calls run while
// the constants of other source files are initialised, in an order between files that the language
// leaves open; a plain global might not be constructed yet.
std::vector<Goal>& Goals() {
  static std::vector<Goal> goals;
  return goals;
}

std::string ProcessorModel() {
  std::ifstream info("/proc/cpuinfo");
  for (std::string line; std::getline(info, line);) {
    // The 2 skips the colon and the space after it, and the first processor listed speaks for all.
    if (line.starts_with("model name")) return line.substr(line.find(':') + 2);
  }
  return "an unknown processor";
}

std::string Number(double value) {
  // Large values drop their decimals, as three significant digits would turn 12345 into 1.23e+04;
  // 0.01234 prints as 0.0123.
  return std::abs(value) >= 1000 ? fmt::format("{:.0f}", value) : fmt::format("{:.3g}", value);
}

// Collects the figures of each run as it ends, and judges them all at the end.
class GoalTable final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override {
    fmt::print("{} cores, {}\n", std::thread::hardware_concurrency(), ProcessorModel());
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Aggregates such as the mean of repeated runs are left out. The repetitions themselves
      // share one key, so the last one's value is the one judged.
      if (run.run_type != Run::RT_Iteration) continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      fmt::print(stderr, "{}{}\n", name, run.error_occurred ? ": " + run.error_message : "");
      // A run that ends in an error counts as one missed goal, even if no goal names it, and gets
      // no row in the table.
      if (run.error_occurred) {
        ++missed_;
        continue;
      }
      // A benchmark with both MeasureProcessCPUTime and UseRealTime has the time type
      // "process_time/real_time", hence the search for a part of the text.
      const bool wallClock = run.run_name.time_type.find("real_time") != std::string::npos;
      Add({name, std::string(kTime)}, wallClock ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime(),
          fmt::format("time ({})", benchmark::GetTimeUnitString(run.time_unit)));
      for (const auto& [counter, value] : run.counters) Add({name, counter}, value, counter);
    }
  }

  void Finalize() override {
    fmt::print("{:<36} {:<22} {:>10}   {}\n", "run", "figure", "value", "goal");
    for (const Row& row : rows_) {
      const double value = values_.at(row.key);
      std::string verdict;
      // Several goals may judge one figure; their verdicts are joined in its row. A goal whose own
      // run was filtered out matches no row, so it is neither met nor missed.
      for (const Goal& goal : Goals()) {
        if (Key(goal.figure) != row.key) continue;
        const std::optional<double> bound = BoundOf(goal);
        if (!bound) continue;
        const bool met = goal.bound == Bound::AtMost ? value <= *bound : value >= *bound;
        missed_ += !met;
        verdict += fmt::format(
            "{} {}{}  {}", goal.bound == Bound::AtMost ? "at most" : "at least", Number(*bound),
            goal.base.run.empty() ? "" : fmt::format(" ({})", BaseText(goal)), met ? "met" : "MISSED");
      }
      fmt::print("{:<36} {:<22} {:>10}   {}\n", row.key.first, row.label, Number(value), verdict);
    }
    fmt::print("{}\n", missed_ ? fmt::format("{} goals missed", missed_) : std::string("every goal met"));
  }

  int Missed() const { return missed_; }

 private:
  using FigureKey = std::pair<std::string, std::string>;
  struct Row {
    FigureKey key;
    std::string label;
  };

  static FigureKey Key(const Figure& figure) { return {std::string(figure.run), std::string(figure.name)}; }

  // Rows keep the order in which figures first came, which the sorted map would lose. Each key in
  // rows_ is also in values_, and Finalize relies on that.
  void Add(const FigureKey& key, double value, std::string label) {
    if (!values_.contains(key)) rows_.push_back({key, std::move(label)});
    values_[key] = value;
  }

  // Empty when a run it needs was not part of this run of the table.
  std::optional<double> BoundOf(const Goal& goal) const {
    if (goal.base.run.empty()) return goal.limit;
    const auto base = values_.find(Key(goal.base));
    if (base == values_.end()) return std::nullopt;
    // With a limit of 20, a factor of 1 and a base measured at 5, the bound is 25.
    return goal.limit + goal.factor * base->second;
  }

  static std::string BaseText(const Goal& goal) {
    std::string text = goal.factor == 1 ? "" : Number(goal.factor) + " x ";
    text += std::string(goal.base.run) + (goal.base.name == kTime ? "" : " " + std::string(goal.base.name));
    return goal.limit == 0 ? text : text + " + " + Number(goal.limit);
  }

  std::vector<Row> rows_;
  std::map<FigureKey, double> values_;
  int missed_ = 0;
};

}  // namespace

// The result carries no news: it is there so that a namespace-scope constant can be initialised by
// the call, before main starts. The goals hold views of their names, so these must outlive the
// run, as string literals do.
bool AddGoals(std::initializer_list<Goal> goals) {
  Goals().insert(Goals().end(), goals);
  return true;
}

}  // namespace valley

int main(int count, char** arguments) {
  benchmark::Initialize(&count, arguments);
  if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 2;
  valley::GoalTable table;
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  // Misses are counted in Finalize, which the library calls before RunSpecifiedBenchmarks returns,
  // so the count is complete here.
  return table.Missed() ? 1 : 0;
}
