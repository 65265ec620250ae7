#pragma once

#include "game/core/saved.h"
#include "game/items/item.h"

namespace valley {

// Up to six kinds of item, and some gold.
class LootContainer : public Script {
 public:
  std::array<Handle<Item>, kLootEntries> loot;  // templates; none for an empty entry
  std::array<int, kLootEntries> amountOfItems{};
  int amountOfGold = 0;

  // Adds a row to both of a record's grids.
  void Capture(Grid<NullableText, kLootEntries>& names, Grid<int, kLootEntries>& amounts) const;
  void Restore(const std::array<NullableText, kLootEntries>& names,
               const std::array<int, kLootEntries>& amounts);
};

// What a character or an animal carries.
class Loot final : public LootContainer {};

class LootCrate final : public LootContainer {
 public:
  bool isClose = false;  // locked
  std::string ID;

  void OnCreate() override;
  void OnReady() override;
};

}  // namespace valley
