/*
 * Moves loot from the container that GameManager holds open, or from a person being robbed, into
 * the bag. Every path goes through TakeEntry, which moves a single unit and reports whether the
 * bag took it; the loot slots only mirror the container and are redrawn by ShowLoot.
 */
#include "game/core/game_manager.h"
#include "game/core/gui_controller.h"
#include "game/items/inventory.h"
#include "game/items/loot.h"

namespace valley {
namespace {

LootContainer& OpenContainer(const Scene& scene) {
  return *scene.The<GameManager>().objectForLoot->Get<LootContainer>();
}

}  // namespace

void Inventory::ShowLoot() {
  const LootContainer& container = OpenContainer(GetScene());
  for (size_t entry = 0; entry < kLootEntries; ++entry)
    Put(*lootSlots[entry], container.loot[entry], container.amountOfItems[entry]);
}

// Moves one unit into the bag.
bool Inventory::TakeEntry(LootContainer& container, size_t entry, bool pickedOut) {
  // The entry must be filled, as its template is followed without a check. Nothing leaves the
  // container unless Stow succeeds.
  if (!Stow(*container.loot[entry], {.fromPerson = !container.Get<LootCrate>(), .pickedOut = pickedOut})) {
    SayBagIsFull(bagFullAtRest);
    return false;
  }
  // Clearing the handle with the last unit is what ends the loop in TakeAll.
  if (--container.amountOfItems[entry] == 0) container.loot[entry] = nullptr;
  return true;
}

void Inventory::TakeLoot() {
  const auto slot = std::ranges::find(lootSlots, selectedItem);
  if (slot == lootSlots.end()) return;
  TakeEntry(OpenContainer(GetScene()), slot - lootSlots.begin(), true);
  ShowLoot();
}

void Inventory::TakeAll() {
  LootContainer& container = OpenContainer(GetScene());
  for (size_t entry = 0; entry < kLootEntries; ++entry) {
    while (container.loot[entry]) {
      // This refers to the template, so it stays usable after TakeEntry clears the entry's handle.
      const Item& kind = *container.loot[entry];
      if (!TakeEntry(container, entry, false)) {
        inventoryIsFull->SetLocalPosition(bagFullOnTaking);
        // Leaves only this entry; later ones are still tried, since their kinds may fit on stacks
        // already in the bag.
        break;
      }
      // Once every slot is filled, only the last one keeps an entry going.
      if (filledSlots < static_cast<int>(kBagSlots) || images.back()->CanStack(kind)) continue;
      if (container.loot[entry] || kind.amountInStack > 1) SayBagIsFull(inventoryIsFull->LocalPosition());
      break;
    }
  }
  The<GUIController>().CloseLootWindow();
}

void Inventory::GrabItem(SceneObject& personToGrab, size_t grabItemIndex) {
  if (const auto container = personToGrab.Get<LootContainer>()) TakeEntry(*container, grabItemIndex, true);
}

}  // namespace valley
