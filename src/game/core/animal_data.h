#pragma once

#include "game/core/saved.h"

namespace valley {

// A row for each rabbit; that of their template has an empty ID.
struct AnimalData {
  static constexpr std::string_view kClassName = "AnimalData";
  static constexpr bool kParallelRows = true;
  // No more than a few rabbits live at a time, and a load makes no more than that.
  static constexpr size_t kMostRows = 1'000;

  std::vector<NullableText> ID;
  std::vector<int> currentHP;
  std::vector<bool> foundWay;
  std::vector<Vec3> position;
  std::vector<Vec3> rotation;
  std::vector<Vec3> destination;
  Grid<NullableText, kLootEntries> itemName;
  Grid<int, kLootEntries> amountOfItems;

  static AnimalData Capture(Scene& scene);

  void Members(auto& visit) {
    visit("ID", ID);
    visit("currentHP", currentHP);
    visit("foundWay", foundWay);
    visit("position", position);
    visit("rotation", rotation);
    visit("destination", destination);
    visit("itemName", itemName);
    visit("amountOfItems", amountOfItems);
  }
};

}  // namespace valley
