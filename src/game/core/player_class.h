#pragma once

namespace valley {

// The hero's calling: chosen in the menu for a new game, read back from a save, and the same all game long.
enum class PlayerClass { Robber, Paladin, Mage };

// Of what has one alternative for each class, the hero's. The alternatives come paladin, robber, mage, the
// order in which the dialogue has always listed the classes.
template <class T>
T ByClass(PlayerClass heroClass, T paladin, T robber, T mage) {
  switch (heroClass) {
    case PlayerClass::Robber: return robber;
    case PlayerClass::Mage: return mage;
    case PlayerClass::Paladin: break;
  }
  return paladin;
}

}  // namespace valley
