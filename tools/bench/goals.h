#pragma once

#include <initializer_list>
#include <string_view>

namespace valley {

// A figure of one run: a counter, or kTime, the time of one iteration in the run's own unit. A run is named
// as the table names it: the benchmark, then its arguments ("Battle/120", "Picture/VillageSquare/0").
inline constexpr std::string_view kTime = "time";
struct Figure {
  std::string_view run;
  std::string_view name = kTime;
};

enum class Bound { AtMost, AtLeast };

// What a figure must reach: `limit`, or with a `base` the base's value times `factor`, plus `limit`.
struct Goal {
  Figure figure;
  Bound bound;
  double limit;
  Figure base = {};
  double factor = 1;
};

// Declared beside the benchmarks they judge, at namespace scope: `const bool kGoals = AddGoals({...});`.
// valley-bench ends with one table of every figure against its goal, and fails when one is missed.
bool AddGoals(std::initializer_list<Goal> goals);

}  // namespace valley
