#pragma once

#include <unordered_map>

#include "engine/base/math.h"
#include "engine/storage/record.h"

// What the records of a save have in common. Each takes the state of the game with `Capture`; one whose
// members must agree with each other also has a `Check` that throws when they do not.
namespace valley {

class Scene;

inline constexpr size_t kBagSlots = 60;
inline constexpr size_t kLootEntries = 6;

// The last row of each ID among a record's rows, found in one pass, so that each of many objects finds its
// own row without reading them all. Where rows share an ID, the last one wins. It refers to the IDs, which
// must outlive it.
class RowsById {
 public:
  explicit RowsById(const std::vector<NullableText>& ids);

  std::optional<size_t> Find(std::string_view id) const;

 private:
  std::unordered_map<std::string_view, size_t> last_;
};

}  // namespace valley
