/*
 * Reduces a look to what its movements depend on. The fighting style picks what is carried, and
 * the role counts only when there is none.
 */
#include "art/figures/bearing.h"

namespace valley::art::figures {
namespace {

Carry CarryOf(const Look& look) {
  switch (look.fighting) {
    case Fighting::OneHanded: return Carry::Sword;
    case Fighting::Shield: return Carry::SwordAndShield;
    case Fighting::TwoHanded: return Carry::Greatsword;
    case Fighting::Archer: return Carry::Bow;
    case Fighting::Mage: return Carry::Staff;
    case Fighting::None: break;
  }
  switch (look.role) {
    case Role::Miner: return Carry::Pickaxe;
    case Role::Smith: return Carry::Hammer;
    case Role::Solovey: return Carry::Fists;
    default: return Carry::Nothing;
  }
}

}  // namespace

Bearing BearingOf(const Look& look) {
  Bearing bearing{.carry = CarryOf(look), .pace = look.pace};
  const bool hero = look.role == Role::Robber || look.role == Role::Paladin || look.role == Role::Mage;
  // Heroes and those who do not fight keep the defaults: they fall on the spot and never sheathe.
  if (hero || look.fighting == Fighting::None) return bearing;
  const bool summoned = look.role == Role::Spirit;
  // Only a bow or staff sends a body to the left, and a summoned one falls backward even then.
  bearing.fall = bearing.Ranged() && !summoned ? Fall::ToTheLeft : Fall::Backward;
  bearing.sheathes = !summoned && bearing.carry != Carry::Staff;
  return bearing;
}

}  // namespace valley::art::figures
