/*
 * Holds the saved state of warriors as parallel columns, in which the entries at one index
 * together describe one warrior. Capture fills them from a scene, and Members hands each column
 * with its name to a visitor. A new column therefore needs both a push on capturing and a line in
 * Members.
 */
#pragma once

#include "game/core/saved.h"

namespace valley {

// A row for each warrior.
struct GuardData {
  static constexpr std::string_view kClassName = "GuardData";
  static constexpr bool kParallelRows = true;
  // The valley has a few dozen; a row that answers to nobody is passed over.
  static constexpr size_t kMostRows = 1'000;

  std::vector<NullableText> ID;
  std::vector<int> currentHP;
  std::vector<Vec3> startPosition;
  std::vector<Vec3> startRotation;
  std::vector<bool> plusToCount;
  std::vector<bool> startCancelCoroutine;
  std::vector<int> detection;
  std::vector<Vec3> position;
  std::vector<Vec3> rotation;
  std::vector<bool> cameDestination;
  std::vector<Vec3> destination;
  std::vector<int> indexPoint;
  // Serves as a flag too: on loading, a value here takes a patrolling warrior off its round.
  std::vector<NullableText> objectToAttackID;
  std::vector<Vec3> mageSummonedPosition;
  std::vector<Vec3> mageSummonedRotation;
  // Archer or Melee. With anything else, or nothing, no summon is made, and the row's other summon
  // columns are mere filler.
  std::vector<NullableText> mageSummonedType;
  Grid<NullableText, kLootEntries> itemName;
  Grid<int, kLootEntries> amountOfItems;
  std::vector<int> amountOfGold;
  std::vector<int> summonedCurrentHP;
  std::vector<bool> summonedPlusToCount;
  std::vector<bool> isAlerted;

  static GuardData Capture(Scene& scene);

  // Columns are passed by reference under a fixed name, so renaming a field does not change the
  // name the visitor sees.
  void Members(auto& visit) {
    visit("ID", ID);
    visit("currentHP", currentHP);
    visit("startPosition", startPosition);
    visit("startRotation", startRotation);
    visit("plusToCount", plusToCount);
    visit("startCancelCoroutine", startCancelCoroutine);
    visit("detection", detection);
    visit("position", position);
    visit("rotation", rotation);
    visit("cameDestination", cameDestination);
    visit("destination", destination);
    visit("indexPoint", indexPoint);
    visit("objectToAttackID", objectToAttackID);
    visit("mageSummonedPosition", mageSummonedPosition);
    visit("mageSummonedRotation", mageSummonedRotation);
    visit("mageSummonedType", mageSummonedType);
    visit("itemName", itemName);
    visit("amountOfItems", amountOfItems);
    visit("amountOfGold", amountOfGold);
    visit("summonedCurrentHP", summonedCurrentHP);
    visit("summonedPlusToCount", summonedPlusToCount);
    visit("isAlerted", isAlerted);
  }
};

}  // namespace valley
