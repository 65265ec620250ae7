#pragma once

#include "art/figures/tailor.h"

// What figures hold, modelled around the fist that holds it.
namespace valley::art::figures {

inline const Vec3 kShieldSize{0.58f, 0.1f, 0.66f}, kShieldCenter{0, -0.09f, -0.02f};

// A sword, a bow or a staff; nothing for those who carry none.
void AddWeapon(Tailor& t);
void AddShield(Tailor& t);
// Its nock is at the origin.
void AddArrow(Tailor& t);

inline int WeaponJoint(Carry carry) { return carry == Carry::Bow ? kLeftGrip : kRightGrip; }
// The move that takes the hilt of a sheathed sword into the trunk.
Vec3 HiltHiding(Carry carry);

}  // namespace valley::art::figures
