#pragma once

#include <string>
#include <vector>

#include "engine/base/bitmap.h"
#include "engine/scene/script.h"
#include "game/items/item_data.h"

namespace valley {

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

// What the world may hold of what play adds to it, short of the most that a save holds: the story keeps room
// for the sword that the shrine lays on its altar.
inline constexpr size_t kStoryItems = 1;
inline constexpr size_t kMostItemsByPlay = ItemData::kMostRows - kStoryItems;
// Whether the world has room for one more item within `most`. When it has not, the oldest of what `from`
// names is taken away to make it: nothing for a drop, arrows that lie spent for a shot, and anything that the
// story does not need for the story's own, which must find room.
enum class Room { FromNothing, FromSpentArrows, FromAnything };
bool MakeRoomForAnItem(Scene& scene, size_t most, Room from);

}  // namespace valley
