#pragma once

#include "engine/navigation/nav_agent.h"
#include "game/characters/citizen_ai_patrol.h"
#include "game/characters/inhabitant.h"
#include "game/core/save_load.h"
#include "game/items/loot.h"

// What a warrior's row of a save has in common with a villager's.
namespace valley {

// How a save refers to a character: none for nobody, and for one it cannot name or does not keep.
NullableText SavedReference(ObjectHandle character);
// The active character that a save refers to, or none.
ObjectHandle FindSaved(const Scene& scene, const NullableText& reference);

template <class Record>
void Inhabitant::CaptureRow(Record& data) const {
  const bool hasAppeared = !ID.empty();
  // One who was killed while stunned has yet to fall. Saved as a body, it would never be counted as a kill.
  const bool hasYetToFall = hasAppeared && !IsLiving() && IsStunned();
  data.ID.push_back(hasAppeared ? NullableText(ID) : std::nullopt);
  data.currentHP.push_back(hasYetToFall ? 1 : currentHP);
  data.position.push_back(Position());
  data.rotation.push_back(Object().Euler());
  data.startPosition.push_back(startPosition);
  data.startRotation.push_back(startRotation);
  data.detection.push_back(detection);
  data.plusToCount.push_back(plusToCount);
  data.destination.push_back(Get<NavAgent>()->Destination());
  data.cameDestination.push_back(selfPatrol && selfPatrol->cameDestination);
  data.indexPoint.push_back(selfPatrol ? selfPatrol->indexPoint : 0);
  const Loot& loot = *Get<Loot>();
  loot.Capture(data.itemName, data.amountOfItems);
  data.amountOfGold.push_back(loot.amountOfGold);
}

template <class Record>
std::optional<size_t> Inhabitant::RestoreBody(const Record& data) {
  const std::optional<size_t> found = SaveLoad::Of(*this).LastRowOf(data.ID, ID);
  if (found) {
    const size_t row = *found;
    Loot& loot = *Get<Loot>();
    loot.Restore(data.itemName[row], data.amountOfItems[row]);
    loot.amountOfGold = data.amountOfGold[row];
    currentHP = data.currentHP[row];
    Object().Place(data.position[row], FromEuler(data.rotation[row]));
  }
  if (currentHP <= 0) LieAsFallen();
  return found;
}

template <class Record>
std::optional<size_t> Inhabitant::RestoreMind(const Record& data) {
  const std::optional<size_t> found = SaveLoad::Of(*this).LastRowOf(data.ID, ID);
  if (!found) return found;
  const size_t row = *found;
  startPosition = data.startPosition[row];
  startRotation = data.startRotation[row];
  detection = data.detection[row];
  plusToCount = data.plusToCount[row];
  if (selfPatrol) {
    selfPatrol->cameDestination = data.cameDestination[row];
    selfPatrol->indexPoint = data.indexPoint[row];
  }
  return row;
}

}  // namespace valley
