/*
 * Copies the bag, the equipment and the potion clocks into a save record and back. Items travel as
 * names, which loading turns into kinds again and passes through Put, so totals, armor and the
 * hands' models are rebuilt rather than restored. SavedPotions lines the record's separate fields
 * up with TimedPotion, and both directions use it.
 */
#include "game/items/inventory_data.h"

#include <tuple>

#include "game/items/inventory.h"
#include "game/items/timed_potions.h"

namespace valley {
namespace {

// In the order of TimedPotion.
auto SavedPotions(auto& data) {
  // Each pair holds references into the record, so assigning to an entry writes the record's own
  // fields. The index is the potion's number: 0 is Berserk, kept in the potionAttack fields.
  return std::array{std::tie(data.potionAttackActivated, data.potionAttackTime),
                    std::tie(data.potionArmorActivated, data.potionArmorTime),
                    std::tie(data.pickpocketingPotionActivated, data.pickpocketingPotionTime),
                    std::tie(data.breakingPotionActivated, data.breakingPotionTime),
                    std::tie(data.warriorPotionActivated, data.warriorPotionTime),
                    std::tie(data.archimagePotionActivated, data.archimagePotionTime),
                    std::tie(data.runnerPotionActivated, data.runnerPotionTime)};
}

NullableText NameIn(const Handle<SlotInfo>& slot) {
  // An empty slot is saved as null, not as an empty name.
  return slot->item ? NullableText(slot->item->itemName) : std::nullopt;
}

}  // namespace

InventoryData InventoryData::Capture(Scene& scene) {
  const auto& bag = scene.The<Inventory>();
  InventoryData data{.shieldName = NameIn(bag.shieldImage),
                     .helmetName = NameIn(bag.helmetImage),
                     .armorName = NameIn(bag.armorImage),
                     .weaponName = NameIn(bag.weaponImage),
                     .hasArrows = bag.hasArrows};
  for (size_t slot = 0; slot < kBagSlots; ++slot) {
    data.itemName[slot] = NameIn(bag.images[slot]);
    data.amountOfItems[slot] = bag.images[slot]->amountOfItems;
  }
  for (size_t i = 0; i < bag.potions.size(); ++i)
    SavedPotions(data)[i] = std::tie(bag.potions[i].activated, bag.potions[i].time);
  return data;
}

void Inventory::LoadInventory(const InventoryData& data) {
  using enum ItemCategory;
  // Put instead of Stow: each stack returns to its own slot, and the quests are not told of saved
  // items as if they were newly gained.
  for (size_t slot = 0; slot < kBagSlots; ++slot)
    Put(*images[slot], ReturnItemByName(data.itemName[slot]), data.amountOfItems[slot]);
  // What a slot cannot take is treated like a name that nothing bears.
  const auto wear = [&](SlotInfo& slot, const NullableText& name,
                        std::initializer_list<ItemCategory> fitting) {
    const Handle<Item> piece = ReturnItemByName(name);
    // A name of the wrong category, such as a helmet under shieldName, leaves the slot unchanged.
    if (piece && std::ranges::count(fitting, piece->itemInventoryTag) > 0) Put(slot, piece, 1);
  };
  wear(*shieldImage, data.shieldName, {Shield});
  wear(*weaponImage, data.weaponName, {Weapon, Spell});
  wear(*armorImage, data.armorName, {Armor});
  wear(*helmetImage, data.helmetName, {Helmet});

  for (const PotionRule& rule : kPotionRules) {
    PotionClock& clock = potions[static_cast<size_t>(rule.potion)];
    // The time is restored for idle potions as well, but only a running one gets a countdown,
    // which goes on from there: saved with 25 seconds left, it runs 25 more.
    std::tie(clock.activated, clock.time) = SavedPotions(data)[static_cast<size_t>(rule.potion)];
    if (!clock.activated) continue;
    // The countdown takes the bonus off at its end in either case. So a bonus that is not saved
    // has to be added here, while adding a saved one again would leave part of it behind for good.
    if (!rule.isSaved) ApplyPotion(rule.potion, 1);
    StartRoutine(&Inventory::PotionControl, rule.potion);
  }
}

}  // namespace valley
