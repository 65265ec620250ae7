#pragma once

#include <string>
#include <vector>

#include "engine/base/bitmap.h"
#include "engine/scene/script.h"

namespace valley {

struct ItemData;

enum class ItemCategory {
  Weapon,
  Armor,
  Helmet,
  Shield,
  Spell,
  Potion,
  Food,
  Book,
  Quest,
  Ingridient,
  Lockpick,
  Ammo
};
enum class WeaponType {
  None,
  OneHand,
  TwoHand,
  Bow,
  Arrow,
  HardArmor,
  LightArmor,
  Shield,
  Health,
  Mana,
  Stamina,
  OneOff,
  Permanent,
  Special,
  Ingridient,
};

// On the template of each kind of item, and on every copy of it that lies in the world.
class Item final : public Script {
 public:
  std::string itemName;                 // the key, which is the English name
  std::vector<std::string> otherNames;  // Russian and Ukrainian
  int itemDamage = 0;                   // damage, armor or the amount restored
  float itemCost = 0;
  int amountInStack = 1;
  ItemCategory itemInventoryTag = ItemCategory::Quest;
  WeaponType weaponType = WeaponType::None;
  BitmapRef icon;
  Handle<Item> item;       // the template; a template's is itself
  bool isLoading = false;  // it is settling after a load, and makes no sound

  bool TakesBothHands() const { return weaponType == WeaponType::Bow || weaponType == WeaponType::TwoHand; }
  // What the story needs can be neither sold nor dropped.
  bool IsForQuest() const;
  // Mushrooms stand where they grow, and have a rigid body only once they have been dropped.
  bool Grows() const;

  void OnCreate() override;
  void OnContactBegin(const Contact&) override;

 private:
  Routine TurnSoundOn();
};

// Replaces the items that lie in the world by those of a save.
void LoadItems(Scene& scene, const ItemData& data);

}  // namespace valley
