#pragma once

#include "names/objects.h"
#include "names/tags.h"

namespace valley {

class GameManager;

inline bool IsVillagerTag(Tag side) { return side == tag::kCivilian || side == tag::kSimplePeople; }
inline bool IsVillageSide(Tag side) { return IsVillagerTag(side) || side == tag::kVillageGuard; }
inline bool IsWarriorTag(Tag side) {
  return side == tag::kVillageGuard || side == tag::kBandit || side == tag::kUndead ||
         side == tag::kRoyalist || side == tag::kRepublican;
}

inline bool IsPlayerSide(Tag side) { return side == tag::kPlayer || side == tag::kSummoned; }

// Bandits and the undead always are; the others once the player has wronged them.
bool IsHostileToPlayer(const GameManager& game, Tag side);

// Solovey: a villager to look at, the bandits' man at heart and for a while a prisoner on his way to the
// cage, so the rules of sides, flight and escort each make an exception of him.
inline bool IsTraitor(const SceneObject& character) { return character.Name() == object_name::kSolovey; }

// Whether a character's root carries a brain that has health left.
bool IsAlive(const SceneObject& character);

}  // namespace valley
