/*
 * Turns ingredients from the bag into one unit of a product. Nothing is used up until the room and
 * all the ingredients have been checked, so a failed attempt leaves the bag as it was.
 */
#include "game/core/gui_controller.h"
#include "game/core/labels.h"
#include "game/core/services.h"
#include "game/items/inventory.h"
#include "game/items/recipes.h"
#include "game/skills/skill_manager.h"

namespace valley {

void Inventory::CraftItem(std::string_view itemName) {
  const Item& product = Template(itemName);
  const Recipe& recipe = *std::ranges::find(recipe::kAll, itemName, &Recipe::product);
  // Checked while the ingredients are still in the bag, so a slot that they would free does not
  // count as room.
  if (!CheckIfHavePlace(product)) return SayNeedMoreSpace();

  std::string missing;
  for (const auto& [key, count] : recipe.ingredients) {
    // With 3 needed and 1 held, "2" and the key are added to the list.
    if (const int lack = count - Count(key); lack > 0)
      missing += fmt::format("{}{} {}", missing.empty() ? "" : ",", lack, key);
  }
  if (!missing.empty()) {
    Write(The<GUIController>().needIngridient, "Need ingridient:" + missing);
    // Ends the notice of an earlier attempt, so that only one of these routines runs at a time.
    StopRoutines(&Inventory::NeedIngridient);
    return StartRoutine(&Inventory::NeedIngridient);
  }

  for (const auto& [key, count] : recipe.ingredients) UseUp(key, count);
  Take(product);
  The<SkillManager>().Practise(Stat::Alchemy);
  AchievementsReporter::UnlockRegular(GetEngine(), AchievementIds::achievement_craft);
}

// From the first stack that is large enough, or else from the end of the bag backwards.
void Inventory::UseUp(std::string_view key, int count) {
  const auto held = [&](const Handle<SlotInfo>& slot) {
    return slot->item && slot->item->itemName == key ? slot->amountOfItems : 0;
  };
  // Without this, a count of 0 would match the first slot, even an empty one.
  if (count == 0) return;
  const auto enough = std::ranges::find_if(images, [&](const auto& slot) { return held(slot) >= count; });
  if (enough != images.end()) return Remove(**enough, count);
  // For 5 units from stacks of 2, 4 and 3, no stack is enough: the last gives 3 and the middle one
  // 2, which leaves 2, 2 and 0.
  for (auto slot = images.rbegin(); slot != images.rend(); ++slot) {
    const int taken = std::min(count, held(*slot));
    if (taken > 0) Remove(**slot, taken);
    count -= taken;
  }
}

}  // namespace valley
