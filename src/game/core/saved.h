#pragma once

#include "engine/base/math.h"
#include "engine/storage/record.h"

// What the records of a save have in common. Each takes the state of the game with `Capture`; one whose
// members must agree with each other also has a `Check` that throws when they do not.
namespace valley {

class Scene;

inline constexpr size_t kBagSlots = 60;
inline constexpr size_t kLootEntries = 6;

// Calls `apply(row)` for each row with this ID, so that the last one wins.
void ForRowsOf(const std::vector<NullableText>& ids, const std::string& id, auto apply) {
  for (size_t row = 0; row < ids.size(); ++row) {
    if (ids[row] == id) apply(row);
  }
}

}  // namespace valley
