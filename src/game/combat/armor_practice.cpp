/*
 * Trains at most one armor skill a call, chosen by the item in the armor slot; a worn item of
 * neither type trains nothing.
 */
#include "game/combat/armor_practice.h"

#include "game/items/inventory.h"
#include "game/skills/skill_manager.h"

namespace valley {

void PractiseArmor(Scene& scene) {
  const Handle<Item> worn = scene.The<Inventory>().armorImage->item;
  auto& skills = scene.The<SkillManager>();
  if (!worn || worn->weaponType == WeaponType::LightArmor) skills.Practise(Stat::LightArmor);
  if (worn && worn->weaponType == WeaponType::HardArmor) skills.Practise(Stat::HardArmor);
}

}  // namespace valley
