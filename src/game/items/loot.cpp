/*
 * Carries the contents of containers to and from save records. Capturing adds one row per crate to
 * every column, so the columns stay parallel; on a load, OnReady looks up the crate's row by the
 * ID that OnCreate has set, and Restore turns the saved names back into templates.
 */
#include "game/items/loot.h"

#include "game/core/save_load.h"
#include "game/items/inventory.h"
#include "game/items/loot_crate_data.h"

namespace valley {

void LootContainer::Capture(Grid<NullableText, kLootEntries>& names, Grid<int, kLootEntries>& amounts) const {
  names.emplace_back();
  amounts.emplace_back();
  for (size_t entry = 0; entry < kLootEntries; ++entry) {
    if (!loot[entry]) continue;
    names.back()[entry] = loot[entry]->itemName;
    amounts.back()[entry] = amountOfItems[entry];
  }
}

void LootContainer::Restore(const std::array<NullableText, kLootEntries>& names,
                            const std::array<int, kLootEntries>& amounts) {
  for (size_t entry = 0; entry < kLootEntries; ++entry) {
    // An amount below 1, or a name for which no template is found, empties the entry. A filled
    // entry therefore has both a template and a positive count.
    loot[entry] = amounts[entry] > 0 ? The<Inventory>().ReturnItemByName(names[entry]) : nullptr;
    amountOfItems[entry] = loot[entry] ? amounts[entry] : 0;
  }
}

void LootCrate::OnCreate() { ID = SaveId(Object()); }

void LootCrate::OnReady() {
  const SaveLoad& saves = SaveLoad::Of(*this);
  if (!saves.isLoading) return;
  const LootCrateData& data = *saves.globalLootCrateData;
  const std::optional<size_t> row = saves.LastRowOf(data.ID, ID);
  // A crate without a row keeps the contents it already has.
  if (!row) return;
  Restore(data.itemName[*row], data.amountOfItems[*row]);
  amountOfGold = data.amountOfGold[*row];
  isClose = data.isClose[*row];
}

LootCrateData LootCrateData::Capture(Scene& scene) {
  LootCrateData data;
  scene.ForEach<LootCrate>([&](const LootCrate& crate) {
    crate.Capture(data.itemName, data.amountOfItems);
    data.amountOfGold.push_back(crate.amountOfGold);
    data.isClose.push_back(crate.isClose);
    data.ID.emplace_back(crate.ID);
  });
  return data;
}

}  // namespace valley
