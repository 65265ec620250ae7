/*
 * Lists the spells and derives the colour of each from the palette, so that whatever shows a spell
 * agrees on its hue.
 */
#pragma once

#include "art/kit/palette.h"

namespace valley::art {

enum class Spell { Fireball, HealthRecover, StaminaRecover, SummonMelee, SummonArcher, Storm };

// The same on its book and in the hand.
constexpr Color ColorOf(Spell spell) {
  using namespace palette;
  switch (spell) {
    case Spell::Fireball: return Mix(kEmber, kFlame, 0.55f);
    case Spell::HealthRecover: return Mix(kHealth, kSnow, 0.2f);
    case Spell::StaminaRecover: return Mix(kStamina, kGraveLight, 0.6f);
    case Spell::SummonMelee: return Mix(kArcane, kSnow, 0.25f);
    case Spell::SummonArcher: return Mix(kSpirit, kGraveLight, 0.22f);
    case Spell::Storm: return Mix(kSpirit, kMana, 0.15f);
  }
  // Reached only by a value without a case. Without a default, compilers can warn about a spell
  // left out.
  return kWhite;
}

}  // namespace valley::art
