/*
 * Checks the integer rules for percentages: how bonuses are truncated and which values a percent
 * roll can give.
 */
#include "game/core/numbers.h"

#include <gtest/gtest.h>

#include <set>

namespace valley {
namespace {

TEST(PercentBonus, EachIsTakenOfTheBaseAndTruncatedByItself) {
  const struct {
    // Two bonuses of 50 on 7 give 3 each and so 13, where adding them first would give 14. The
    // last row's product of 3,000,000,000 does not fit a 32-bit int.
    int value, one, other, result;
  } cases[] = {{20, 10, 5, 23},  {7, 50, 50, 13},   {9, 10, 10, 9},
               {15, -30, 0, 11}, {-15, 30, 0, -19}, {30'000'000, 100, 0, 60'000'000}};
  for (const auto [value, one, other, result] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(WithBonuses(value, one, other), result);
  }
  EXPECT_EQ(WithBonuses(20), 20);
}

TEST(PercentRoll, HasAnOutcomeForEachChanceFromNoneToAll) {
  Random random(7);
  std::set<int> outcomes;
  // The fixed seed makes the run repeatable, and 5000 rolls are plenty to meet all 101 values from
  // 0 to 100.
  for (int roll = 0; roll < 5000; ++roll) outcomes.insert(RollPercent(random));
  EXPECT_EQ(outcomes.size(), 101u);
  EXPECT_EQ(*outcomes.begin(), 0);
  EXPECT_EQ(*outcomes.rbegin(), 100);
}

}  // namespace
}  // namespace valley
