#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/core/saved.h"
#include "game/items/slot_info.h"

namespace valley {

class Button;
class LootContainer;
struct InventoryData;

enum class TimedPotion { Berserk, Paladin, Robber, Breaker, Warrior, Archimage, Runner, Count };

// The bag, the equipment, and all that the player can do with items.
class Inventory final : public Script {
 public:
  static constexpr int kPotionSeconds = 60;

  struct PotionClock {
    bool activated = false;
    int time = kPotionSeconds;  // seconds left
    int draughts = 0;           // tells a countdown that another has taken its place
  };

  std::map<std::string, Handle<Item>, std::less<>> templates;  // by key
  std::array<Handle<SlotInfo>, kBagSlots> images;
  std::array<Handle<SlotInfo>, kLootEntries> lootSlots;
  Handle<SlotInfo> weaponImage, helmetImage, armorImage, shieldImage;
  Handle<SlotInfo> selectedItem;                 // a slot that holds something, or none
  std::vector<Handle<Button>> selectionActions;  // they act on the selected slot, so they wait for one
  std::vector<Handle<Button>> lootActions;       // they act on a chosen entry of the loot window
  ObjectHandle inventoryIsFull, needMoreSpace, needMoreMoney, amountOfGold;
  ObjectHandle noRoomInTheValley;  // a drop or a shot finds the world holding all that a save may
  // Where the notice of a full bag rests, and where it shows when one more unit was to be taken. The
  // interface lays them out when it builds the bag; until then they are zero.
  Vec3 bagFullAtRest{0}, bagFullOnTaking{0};

  // Both follow from what the bag holds.
  int filledSlots = 0;
  bool hasArrows = false;
  int globalFreeIndex = 0;  // the slot for sold items that is overwritten next
  std::array<PotionClock, static_cast<size_t>(TimedPotion::Count)> potions;

  void OnReady() override;
  void OnFrame() override;

  // The catalogue. Names are matched exactly, in any of the three languages.
  Handle<Item> ReturnItemByName(const NullableText& name) const;
  const Item& Template(std::string_view key) const;

  // The bag (inventory.cpp)
  bool CheckIfHavePlace(const Item& kind) const { return static_cast<bool>(FindRoom(images, kind)); }
  // Puts one unit into the bag, or else tells the player that it is full.
  bool Take(const Item& kind);
  // A drop or a shot would leave more in the world than a save holds.
  void SayNoRoomInTheValley();
  // Every slot is emptied through this.
  void Remove(SlotInfo& slot, int count);
  int Count(std::string_view key) const;

  // Selecting, moving and dropping (selection.cpp)
  void SetSelectedItemName();
  void Deselect();
  void Drop();

  // Using (equipment.cpp, consumables.cpp)
  void EquipUnequip();
  void RecomputeArmor();
  bool IsRunning(TimedPotion potion) const { return potions[static_cast<size_t>(potion)].activated; }

  // Looting (looting.cpp)
  void ShowLoot();
  void TakeLoot();
  void TakeAll();
  void GrabItem(SceneObject& personToGrab, size_t grabItemIndex);

  // Trading (trade.cpp)
  void Buy();
  void Sold();

  // The panel under the bag (item_info.cpp)
  void ShowItemInfo();

  // Cooking and brewing (crafting.cpp)
  void CraftItem(std::string_view itemName);

 private:
  // How a unit reaches the bag: whether out of a person's loot, and whether it is one picked out of a loot
  // window or a pocket rather than taken the usual way.
  struct Taking {
    bool fromPerson, pickedOut;
  };
  bool Stow(const Item& kind, Taking taking = {});
  void Put(SlotInfo& slot, Handle<Item> kind, int amount);
  void SayBagIsFull(Vec3 noticePlace);
  void SayNeedMoreSpace();
  Routine CloseMessage();
  Routine NeedMoreSpaceDisable();
  Routine NoRoomInTheValleyClose();
  Routine NeedMoreMoneyClose();
  Routine NeedIngridient();

  void OfferSelectionActions();
  bool InventoryMove(SlotInfo& target);
  Vec3 DropPoint() const;
  void Equip(SlotInfo& source);
  void Unequip(SlotInfo& worn);
  void OnEquipmentChanged(SlotInfo& slot);
  void Consume(SlotInfo& slot);
  void Drink(TimedPotion potion);
  void ApplyPotion(TimedPotion potion, int sign);
  Routine PotionControl(TimedPotion potion);
  bool TakeEntry(LootContainer& container, size_t entry, bool pickedOut);
  void TakeShop(const Item& kind);
  void UseUp(std::string_view key, int count);
  void LoadInventory(const InventoryData& data);
};

// Prices follow the player's prestige.
int BuyPrice(float cost, int prestige);
int SalePrice(float cost, int prestige);

}  // namespace valley
