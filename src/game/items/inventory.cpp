/*
 * Looks up item kinds, adds, removes and counts units, and shows the bag's notices. Stow and
 * Remove both end in Put, which sets a slot and then brings the selection, the effects of
 * equipment and the bag's totals into line with it. Code that changes a slot in another way would
 * leave these out of date.
 */
#include "game/items/inventory.h"

#include "engine/base/error.h"
#include "engine/engine.h"
#include "game/core/gui_controller.h"
#include "game/core/labels.h"
#include "game/core/save_load.h"
#include "game/player/player_controller.h"
#include "game/quests/quest_manager.h"
#include "names/items.h"
#include "names/widgets.h"

namespace valley {

void Inventory::OnReady() {
  OfferSelectionActions();
  if (const SaveLoad& saves = SaveLoad::Of(*this); saves.isLoading) LoadInventory(*saves.globalInventoryData);
}

void Inventory::OnFrame() {
  const auto& gui = The<GUIController>();
  // While the window is closed nothing is written, and a right click does not use the selected
  // item.
  if (!gui.inventoryUI->IsActive()) return;
  Write(amountOfGold, fmt::format("Gold:{}", The<PlayerController>().gold));
  Write(gui.inventoryUI->FindChild(widget_name::kBuy),
        selectedItem && selectedItem->place == SlotInfo::Place::Stock ? "Buy" : "Sold");
  if (GetEngine().GetInput().WasPressed(Key::MouseRight)) EquipUnequip();
}

// Accepts the key or one of the item's other names and gives null if nothing matches. Template
// takes only the key and throws instead.
Handle<Item> Inventory::ReturnItemByName(const NullableText& name) const {
  for (const auto& [key, kind] : templates) {
    if (name == key || std::ranges::count(kind->otherNames, name) > 0) return kind;
  }
  return nullptr;
}

const Item& Inventory::Template(std::string_view key) const {
  const auto found = templates.find(key);
  if (found == templates.end()) throw Error("there is no item \"{}\"", key);
  return *found->second;
}

bool Inventory::Take(const Item& kind) {
  if (Stow(kind)) return true;
  SayBagIsFull(bagFullOnTaking);
  return false;
}

bool Inventory::Stow(const Item& kind, Taking taking) {
  const Handle<SlotInfo> slot = FindRoom(images, kind);
  if (!slot) return false;
  Put(*slot, kind.item, slot->amountOfItems + 1);
  // An amount of 1 means that a stack has just begun. Going from 0 to 1 is reported to the quests,
  // going from 1 to 2 is not.
  if (slot->amountOfItems == 1)
    The<QuestManager>().OnItemGained(kind.itemName, taking.fromPerson, !taking.pickedOut);
  return true;
}

void Inventory::Remove(SlotInfo& slot, int count) { Put(slot, slot.item, slot.amountOfItems - count); }

// The one way in which a slot changes, so that all that follows from the slots always agrees with them.
void Inventory::Put(SlotInfo& slot, Handle<Item> kind, int amount) {
  // Kept because Set overwrites it, and the comparison below needs the old item.
  const Handle<Item> before = slot.item;
  slot.Set(kind, amount);
  // A stack that only grows or shrinks stays selected; one whose slot now holds another item, or
  // none, does not.
  if (selectedItem == &slot && slot.item != before) Deselect();
  if (slot.place == SlotInfo::Place::Equipment) OnEquipmentChanged(slot);
  // Counted afresh over the whole bag instead of adjusted by the change, so the totals hold
  // whatever this call did to the slot.
  filledSlots =
      static_cast<int>(std::ranges::count_if(images, [](const auto& one) { return one->amountOfItems > 0; }));
  hasArrows = Count(item_key::kArrow) > 0;
}

int Inventory::Count(std::string_view key) const {
  int count = 0;
  for (const Handle<SlotInfo>& slot : images) {
    if (slot->item && slot->item->itemName == key) count += slot->amountOfItems;
  }
  return count;
}

void Inventory::SayBagIsFull(Vec3 noticePlace) {
  // The notice has one object for several places, so it is moved before it is shown, and
  // CloseMessage puts it back at rest.
  inventoryIsFull->SetLocalPosition(noticePlace);
  Show({inventoryIsFull});
  StartRoutine(&Inventory::CloseMessage);
}

Routine Inventory::CloseMessage() {
  co_await Seconds(2);
  Hide({inventoryIsFull});
  inventoryIsFull->SetLocalPosition(bagFullAtRest);
  // Other countdowns for the same notice may still be waiting; with the notice hidden, they are
  // ended too.
  StopRoutines(&Inventory::CloseMessage);
}

void Inventory::SayNeedMoreSpace() { StartRoutine(&Inventory::NeedMoreSpaceDisable); }

Routine Inventory::NeedMoreSpaceDisable() { return PopUp(needMoreSpace); }

void Inventory::SayNoRoomInTheValley() { StartRoutine(&Inventory::NoRoomInTheValleyClose); }

Routine Inventory::NoRoomInTheValleyClose() { return PopUp(noRoomInTheValley); }

Routine Inventory::NeedMoreMoneyClose() { return PopUp(needMoreMoney); }

Routine Inventory::NeedIngridient() { return PopUp(The<GUIController>().needIngridient); }

}  // namespace valley
