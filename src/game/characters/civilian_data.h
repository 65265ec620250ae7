/*
 * Holds the saved state of the villagers as one column per field, where the same index in each
 * column belongs to the same villager. Capture fills the columns from a scene, and Members hands
 * each of them to a visitor together with a text name.
 */
#pragma once

#include "game/core/saved.h"

namespace valley {

// A row for each villager.
struct CivilianData {
  static constexpr std::string_view kClassName = "CivilianData";
  static constexpr bool kParallelRows = true;
  // The valley has a few dozen; a row that answers to nobody is passed over.
  static constexpr size_t kMostRows = 1'000;

  std::vector<NullableText> ID;
  // Other characters are kept as saved references and not as handles, and are looked up again in
  // the scene on loading.
  std::vector<NullableText> attackerID;
  std::vector<bool> hasBeenAttacked;
  std::vector<bool> guardFound;
  std::vector<Vec3> startPosition;
  std::vector<Vec3> startRotation;
  std::vector<int> currentHP;
  std::vector<int> detection;
  std::vector<bool> plusToCount;
  std::vector<NullableText> guardToRunID;
  std::vector<bool> foundWay;
  std::vector<Vec3> position;
  std::vector<Vec3> rotation;
  std::vector<bool> cameDestination;
  std::vector<int> indexPoint;
  std::vector<Vec3> destination;
  Grid<NullableText, kLootEntries> itemName;
  Grid<int, kLootEntries> amountOfItems;
  std::vector<int> amountOfGold;

  static CivilianData Capture(Scene& scene);

  // A column added above needs a line here too, or no visitor gets to see it. The text is what the
  // visitor knows a column by, so a changed name is a different column to it.
  void Members(auto& visit) {
    visit("ID", ID);
    visit("attackerID", attackerID);
    visit("hasBeenAttacked", hasBeenAttacked);
    visit("guardFound", guardFound);
    visit("startPosition", startPosition);
    visit("startRotation", startRotation);
    visit("currentHP", currentHP);
    visit("detection", detection);
    visit("plusToCount", plusToCount);
    visit("guardToRunID", guardToRunID);
    visit("foundWay", foundWay);
    visit("position", position);
    visit("rotation", rotation);
    visit("cameDestination", cameDestination);
    visit("indexPoint", indexPoint);
    visit("destination", destination);
    visit("itemName", itemName);
    visit("amountOfItems", amountOfItems);
    visit("amountOfGold", amountOfGold);
  }
};

}  // namespace valley
