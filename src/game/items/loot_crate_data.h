#pragma once

#include "game/core/saved.h"

namespace valley {

// A row for each crate.
struct LootCrateData {
  static constexpr std::string_view kClassName = "LootCrateData";
  static constexpr bool kParallelRows = true;
  // The valley has a few dozen; a row that answers to nobody is passed over.
  static constexpr size_t kMostRows = 1'000;

  Grid<NullableText, kLootEntries> itemName;
  Grid<int, kLootEntries> amountOfItems;
  std::vector<int> amountOfGold;
  std::vector<bool> isClose;
  std::vector<NullableText> ID;

  static LootCrateData Capture(Scene& scene);

  void Members(auto& visit) {
    visit("itemName", itemName);
    visit("amountOfItems", amountOfItems);
    visit("amountOfGold", amountOfGold);
    visit("isClose", isClose);
    visit("ID", ID);
  }
};

}  // namespace valley
