/*
 * Keeps a slot's item, count, icon and highlight in agreement, and picks the slot for one more
 * unit.
 */
#include "game/items/slot_info.h"

#include "engine/ui/image.h"
#include "game/core/labels.h"
#include "names/widgets.h"

namespace valley {
namespace {

constexpr Color kSelectedTint{1, 0, 0, 1};

}  // namespace

void SlotInfo::Set(Handle<Item> kind, int amount) {
  // Compared before item is overwritten. A new count of the same kind keeps the highlight; any
  // other change resets it, which also gives a newly filled slot its visible colour.
  const bool stays = item && kind && item == kind->item && amount > 0;
  item = kind && amount > 0 ? kind->item : nullptr;
  amountOfItems = item ? amount : 0;
  Get<Image>()->sprite = item ? item->icon : nullptr;
  if (!stays) ShowSelected(false);
  Write(Object(), amountOfItems > 1 ? std::to_string(amountOfItems) : "");
}

void SlotInfo::ShowSelected(bool selected) {
  Get<Image>()->color = !item ? kClear : selected ? kSelectedTint : kWhite;
  Object().FindChild(widget_name::kSelected)->SetActive(item && selected);
}

Handle<SlotInfo> FindRoom(std::span<const Handle<SlotInfo>> slots, const Item& kind) {
  auto slot = std::ranges::find_if(slots, [&](const auto& one) { return one->CanStack(kind); });
  // Tried only when no stack has room, so a late partial stack wins over an earlier empty slot.
  if (slot == slots.end()) slot = std::ranges::find_if(slots, [](const auto& one) { return !one->item; });
  return slot == slots.end() ? nullptr : *slot;
}

}  // namespace valley
