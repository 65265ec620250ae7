#pragma once

#include "game/items/item.h"

namespace valley {

// On the right hand, "PlayerWeapon": turns the weapon and shield slots into what the player fights with.
class HandWeaponScript final : public Script {
 public:
  Handle<Item> weapon;   // none for bare hands
  int weaponDamage = 1;  // before the victim's armor
  bool melee = true;     // false while a bow is held
  bool spell = false;
  ObjectHandle leftHand;  // "BowWeapon", for a bow or a shield

  void OnFrame() override;

  void ChangeWeaponInHand();
  // Whenever one of its inputs changes. A spell leaves the damage as it was.
  void ApplyDamageRule();

  // The arrow on the string is shown by the right hand.
  void DrawArrow();
  void PutArrowAway();
  void PoseShield(bool raised);

 private:
  bool ShowsArrow() const;
  void PoseRightHand();
  void PoseLeftHand();
};

}  // namespace valley
