#pragma once

#include "game/items/item.h"

namespace valley {

// A place for items in the interface. Its object has the image that shows the icon, a text for the count and
// a frame "Selected".
class SlotInfo final : public Component {
 public:
  enum class Place { Bag, Equipment, Loot, Stock, Sold };

  explicit SlotInfo(Place where) : place(where) {}

  Place place;
  // Written only by Set.
  Handle<Item> item;  // a template
  int amountOfItems = 0;

  // An amount below 1 clears the slot.
  void Set(Handle<Item> kind, int amount);
  void Clear() { Set(nullptr, 0); }
  void ShowSelected(bool selected);

  bool CanStack(const Item& kind) const { return item == kind.item && amountOfItems < kind.amountInStack; }
  bool IsShop() const { return place == Place::Stock || place == Place::Sold; }
};

// The slot that takes one more of a kind: the first stack with room, or else the first empty one.
Handle<SlotInfo> FindRoom(std::span<const Handle<SlotInfo>> slots, const Item& kind);

}  // namespace valley
