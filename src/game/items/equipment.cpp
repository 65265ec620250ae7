/*
 * Moves pieces between the bag and the equipment slots and refreshes what depends on them. A use
 * is decided by the slot's place and then by the item's category. The moves go through Put, which
 * calls back into OnEquipmentChanged for an equipment slot, so armor, speed, the models and the
 * character panel follow without the movers asking for it.
 */
#include "engine/render/mesh_renderer.h"
#include "game/core/gui_controller.h"
#include "game/dialogue/dialogue.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/items/hand_weapon_script.h"
#include "game/items/inventory.h"
#include "game/items/item_lines.h"
#include "game/player/hands.h"
#include "game/player/player_controller.h"
#include "names/objects.h"

namespace valley {

void Inventory::EquipUnequip() {
  if (!selectedItem) return;
  SlotInfo& slot = *selectedItem;
  if (slot.place == SlotInfo::Place::Equipment) return Unequip(slot);
  if (slot.place != SlotInfo::Place::Bag) return;
  switch (slot.item->itemInventoryTag) {
    using enum ItemCategory;
    case Weapon:
    case Spell:
    case Helmet:
    case Armor:
    case Shield: return Equip(slot);
    case Potion:
    case Food: return Consume(slot);
    case Book:
      if (The<GUIController>().shop->IsActive()) return;  // the panel is taken by the merchant
      return The<DialogueManager>().Read(slot.item->itemName, slot.item->Get<Dialogue>()->sentences.at(0));
    default: return;
  }
}

void Inventory::Equip(SlotInfo& source) {
  // A copy of the handle, because the first Put below overwrites source.item before the piece has
  // reached its new slot.
  const Handle<Item> piece = source.item;
  const ItemCategory category = piece->itemInventoryTag;
  // Spells share the weapon slot, so both fall through to the last case.
  SlotInfo& target = category == ItemCategory::Helmet   ? *helmetImage
                     : category == ItemCategory::Armor  ? *armorImage
                     : category == ItemCategory::Shield ? *shieldImage
                                                        : *weaponImage;
  // A shield and a weapon for both hands put each other away.
  Handle<SlotInfo> displaced;
  if (&target == weaponImage && piece->TakesBothHands() && shieldImage->item) displaced = shieldImage;
  if (&target == shieldImage && weaponImage->item && weaponImage->item->TakesBothHands())
    displaced = weaponImage;
  // A displaced shield goes back before the new weapon has left its slot; a displaced weapon, after the
  // shield has.
  const bool freesSlot = &target == shieldImage && !target.item;
  // Putting a shield into an empty shield slot empties its bag slot, which can then take the
  // two-handed weapon, so even a full bag is no obstacle. In the other cases room must exist
  // beforehand, and a refusal comes before anything has moved.
  if (displaced && !freesSlot && !CheckIfHavePlace(*displaced->item)) return SayNeedMoreSpace();

  if (displaced == shieldImage) Unequip(*shieldImage);
  // The old piece takes the place of the new one, so a plain swap needs no free slot; with nothing
  // worn, the source is left empty.
  Put(source, target.item, 1);
  Put(target, piece, 1);
  if (displaced == weaponImage) Unequip(*weaponImage);
  Deselect();
}

// The unit is stowed first and removed only if that succeeded, so a full bag leaves the piece
// worn.
void Inventory::Unequip(SlotInfo& worn) { Stow(*worn.item) ? Remove(worn, 1) : SayNeedMoreSpace(); }

void Inventory::OnEquipmentChanged(SlotInfo& slot) {
  auto& player = The<PlayerController>();
  RecomputeArmor();
  if (&slot == armorImage) {
    player.speed = player.StandingSpeed();
    // An empty name tells the hands that no body armor is worn.
    The<Hands>().Wear(slot.item ? slot.item->itemName : "");
  }
  if (&slot == helmetImage)
    Find<MeshRenderer>(object_name::kPlayerHelmet)->model =
        slot.item ? slot.item->Get<MeshRenderer>()->model : Model();
  // Runs for any equipment slot, as both the weapon and the shield are shown in the hands.
  The<HandWeaponScript>().ChangeWeaponInHand();
  The<GUIController>().ShowCharacter();
}

void Inventory::RecomputeArmor() {
  auto& player = The<PlayerController>();
  // Built up from zero each time, so it can be called as often as needed without bonuses piling
  // up.
  player.armor = 0;
  for (const Handle<SlotInfo>& slot : {armorImage, helmetImage, shieldImage}) {
    // Body armor of neither kind is worn for its looks.
    const bool protects =
        slot->item && (slot != armorImage || slot->item->weaponType == WeaponType::HardArmor ||
                       slot->item->weaponType == WeaponType::LightArmor);
    if (protects) player.armor += ArmorOf(*slot->item, player.potionArmorModify);
  }
}

}  // namespace valley
