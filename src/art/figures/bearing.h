#pragma once

#include <compare>

#include "art/figures/look.h"

namespace valley::art::figures {

enum class Carry { Nothing, Fists, Sword, SwordAndShield, Greatsword, Bow, Staff, Pickaxe, Hammer };

// A body has to come to lie where the rules put its collider.
enum class Fall { OnTheSpot, Backward, ToTheLeft };

// All that a figure's movements depend on. Figures of one bearing share a rig.
struct Bearing {
  Carry carry = Carry::Nothing;
  Fall fall = Fall::OnTheSpot;
  bool sheathes = false;  // puts the weapon away when calm
  float pace = 3.5f;

  auto operator<=>(const Bearing&) const = default;
  bool Fights() const { return carry != Carry::Nothing && carry != Carry::Pickaxe && carry != Carry::Hammer; }
  bool Ranged() const { return carry == Carry::Bow || carry == Carry::Staff; }
};

Bearing BearingOf(const Look& look);

}  // namespace valley::art::figures
