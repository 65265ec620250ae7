/*
 * Sets shop prices by prestige and carries out purchases and sales. Buy takes gold only once the
 * bag has accepted the item; Sold displays the item in the shop, pays, and then removes one unit.
 */
#include "game/items/inventory.h"
#include "game/player/player_controller.h"
#include "names/tags.h"

namespace valley {
namespace {

// In percent: a quarter for every full 25 points, up to three, either way.
float Discount(int prestige) { return std::clamp(prestige / 25, -3, 3) * 25; }

std::vector<Handle<SlotInfo>> ShownSlots(const Scene& scene, Tag kind) {
  std::vector<Handle<SlotInfo>> slots;
  for (const ObjectHandle& object : scene.FindTagged(kind)) slots.push_back(object->Get<SlotInfo>());
  return slots;
}

}  // namespace

// With cost 100 and prestige 60, 60 / 25 gives 2 steps, or 50 percent, and a price of 50; prestige
// -60 gives 150. The cast drops any fraction.
int BuyPrice(float cost, int prestige) { return static_cast<int>(cost + cost * Discount(prestige) / -100); }

int SalePrice(float cost, int prestige) {
  // The base is a quarter of the cost: 100 at prestige 60 gives 25 + 12.5, cut to 37.
  const float quarter = cost * 0.25f;
  return static_cast<int>(quarter + quarter * Discount(prestige) / 100);
}

void Inventory::Buy() {
  if (!selectedItem || selectedItem->place != SlotInfo::Place::Stock) return;
  auto& player = The<PlayerController>();
  const int price = BuyPrice(selectedItem->item->itemCost, player.prestige);
  if (player.gold < price) return StartRoutine(&Inventory::NeedMoreMoneyClose);
  if (Take(*selectedItem->item)) player.gold -= price;
}

void Inventory::Sold() {
  if (!selectedItem || selectedItem->place != SlotInfo::Place::Bag || selectedItem->item->IsForQuest())
    return;
  auto& player = The<PlayerController>();
  TakeShop(*selectedItem->item);
  player.gold += SalePrice(selectedItem->item->itemCost, player.prestige);
  // Comes last because the lines above still read the item from the slot.
  Remove(*selectedItem, 1);
}

// Shows what was sold, unless the shop stocks it anyway.
void Inventory::TakeShop(const Item& kind) {
  const auto stock = ShownSlots(GetScene(), tag::kShopIcon),
             sold = ShownSlots(GetScene(), tag::kFreeShopIcon);
  if (std::ranges::any_of(stock, [&](const auto& slot) { return slot->item == kind.item; })) return;
  if (const Handle<SlotInfo> slot = FindRoom(sold, kind))
    return slot->Set(kind.item, slot->amountOfItems + 1);
  if (sold.back()->amountOfItems != kind.amountInStack) return;
  // The last slot keeps what it got first.
  globalFreeIndex %= static_cast<int>(sold.size()) - 1;
  // The modulus is the slot count less one, so at least two slots are needed. With 8 slots the
  // index runs from 0 to 6 and starts over, each time replacing what that slot showed.
  sold[globalFreeIndex++]->Set(kind.item, 1);
}

}  // namespace valley
