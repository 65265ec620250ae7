/*
 * Handles picking a slot, moving its contents and dropping an item into the world. A click first
 * tries to finish a move from the slot selected before, and only otherwise selects anew; the
 * buttons and the info panel follow selectedItem, so changes to it are paired with a call to
 * OfferSelectionActions.
 */
#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "game/core/gui_controller.h"
#include "game/core/labels.h"
#include "game/items/inventory.h"
#include "game/items/item.h"
#include "game/player/player_controller.h"

namespace valley {

void Inventory::SetSelectedItemName() {
  SlotInfo& clicked = *GetEngine().GetUi().Selected()->Get<SlotInfo>();
  // An empty slot that accepts no move leaves the selection as it was.
  if (InventoryMove(clicked) || !clicked.item) return;
  // Must run while selectedItem still names the old slot, or that slot would keep its highlight.
  Deselect();
  selectedItem = clicked;
  clicked.ShowSelected(true);
  OfferSelectionActions();
  ShowItemInfo();
}

void Inventory::Deselect() {
  if (selectedItem) selectedItem->ShowSelected(false);
  selectedItem = nullptr;
  OfferSelectionActions();
  Hide({The<GUIController>().itemInfoInventory});
}

void Inventory::OfferSelectionActions() {
  for (const Handle<Button>& action : selectionActions)
    MakeAvailable(*action, static_cast<bool>(selectedItem));
  const bool lootChosen = selectedItem && selectedItem->place == SlotInfo::Place::Loot;
  for (const Handle<Button>& action : lootActions) MakeAvailable(*action, lootChosen);
}

// All of the selected slot goes into an empty one of the bag.
bool Inventory::InventoryMove(SlotInfo& target) {
  if (!selectedItem || selectedItem->IsShop() || target.item || target.place != SlotInfo::Place::Bag)
    return false;
  if (The<GUIController>().lootWindow->IsActive()) return false;
  SlotInfo& source = *selectedItem;
  // Put reads the item and count from the source, so it comes before Remove takes them away.
  Put(target, source.item, source.amountOfItems);
  Remove(source, source.amountOfItems);
  return true;
}

void Inventory::Drop() {
  if (!selectedItem) return;
  const Item& kind = *selectedItem->item;
  if (kind.IsForQuest() || kind.itemInventoryTag == ItemCategory::Armor ||
      kind.itemInventoryTag == ItemCategory::Lockpick)
    return;
  // Checked before anything is copied or removed, so a refused drop leaves the slot untouched. The
  // limit is 5000 - 1 = 4999: with 4998 items in the world a drop succeeds, with 4999 it is
  // refused.
  if (!MakeRoomForAnItem(GetScene(), kMostItemsByPlay, Room::FromNothing)) return SayNoRoomInTheValley();
  SceneObject& copy =
      GetScene().Instantiate(kind.Object(), DropPoint(), The<PlayerController>().Object().Rotation());
  if (kind.Grows()) copy.Add<RigidBody>();
  Remove(*selectedItem, 1);
}

// Towards the first side with room, or else overhead.
Vec3 Inventory::DropPoint() const {
  // Distance is measured from the player's position, though the ray starts above it. With unit
  // vectors, a wall 2.9 ahead is hit about 3.07 away and still counts as room.
  constexpr float kRoom = 3;
  const SceneObject& player = The<PlayerController>().Object();
  for (const Vec3 side : {player.Forward(), -player.Right(), player.Right(), -player.Forward()}) {
    const std::optional<RayHit> hit = GetPhysics().Raycast({player.Position() + player.Up(), side});
    if (!hit || Distance(hit->point, player.Position()) > kRoom)
      return player.Position() + side + player.Up() * 1.5f;
  }
  return player.Position() + player.Up() * 2.f;
}

}  // namespace valley
