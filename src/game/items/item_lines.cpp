/*
 * Works out what an item is worth to the current player and puts it into short lines of text. The
 * damage, armor, spell and recovery functions start from itemDamage and hand it to WithBonuses
 * with stats read afresh from the SkillManager and PlayerController of the item's own scene, so a
 * changed stat shows at the next call. The text functions call these same functions, which keeps
 * the words and the numbers in step.
 */
#include "game/items/item_lines.h"

#include <fmt/core.h>

#include "game/core/numbers.h"
#include "game/items/timed_potions.h"
#include "game/skills/skill_manager.h"

namespace valley {
namespace {

using namespace item_key;

const SkillManager& Skills(const Item& item) { return item.GetScene().The<SkillManager>(); }

const PlayerController& Player(const Item& item) { return item.GetScene().The<PlayerController>(); }

// Spells are told apart by key alone. One whose key is neither here nor in IsRecoverySpell gets no
// effect line and costs 50 mana.
bool IsBattleSpell(const Item& spell) { return spell.itemName == kFireball || spell.itemName == kStormSpell; }

bool IsRecoverySpell(const Item& spell) {
  return spell.itemName == kHealthRecover || spell.itemName == kStaminaRecover;
}

std::string RecoveryLine(const Item& item) {
  // Food or a potion of any type but these three has no unit, and so gives an empty line.
  const char* unit = item.weaponType == WeaponType::Health    ? "HP"
                     : item.weaponType == WeaponType::Mana    ? "MP"
                     : item.weaponType == WeaponType::Stamina ? "SP"
                                                              : nullptr;
  return unit ? fmt::format("Recover:{} {}", RecoveryOf(item), unit) : "";
}

}  // namespace

int WeaponDamageOf(const Item& weapon) {
  const SkillManager& skills = Skills(weapon);
  // Any type other than TwoHand and Bow falls back to the one-handed stat.
  const int practice = weapon.weaponType == WeaponType::TwoHand ? skills.twoHandModifyStat
                       : weapon.weaponType == WeaponType::Bow   ? skills.archeryModifyStat
                                                                : skills.oneHandModifyStat;
  return WithBonuses(weapon.itemDamage, skills.damageModify, practice, Player(weapon).potionAttackModify);
}

// Only a piece tagged Armor gains from practice: a helmet or shield gets 0 even if its weaponType
// is HardArmor. The caller supplies the potion bonus; EffectLine passes 0, so its figure leaves
// that bonus out.
int ArmorOf(const Item& piece, int potionBonus) {
  const SkillManager& skills = Skills(piece);
  const bool isBody = piece.itemInventoryTag == ItemCategory::Armor;
  const int practice = !isBody                                      ? 0
                       : piece.weaponType == WeaponType::HardArmor  ? skills.hardArmorModifyStat
                       : piece.weaponType == WeaponType::LightArmor ? skills.lightArmorModifyStat
                                                                    : 0;
  return WithBonuses(piece.itemDamage, skills.armorModify, practice, potionBonus);
}

int SpellPowerOf(const Item& spell) {
  const SkillManager& skills = Skills(spell);
  return IsBattleSpell(spell)
             ? WithBonuses(spell.itemDamage, skills.battleSpellsModifyStat,
                           Player(spell).fireballDamageModify)
             : WithBonuses(spell.itemDamage, skills.recoverSpellsModifyStat, Player(spell).recoverModify);
}

int ManaCostOf(const Item& spell) {
  // The last value is the fallback, and it is what kStormSpell costs.
  return spell.itemName == kFireball ? 15 : IsRecoverySpell(spell) ? 25 : 50;
}

int RecoveryOf(const Item& potionOrFood) {
  return WithBonuses(potionOrFood.itemDamage, Skills(potionOrFood).alchemyModifyStat);
}

std::string EffectLine(const Item& item) {
  // Timed potions go first because their text comes from the rule table. In the switch, one tagged
  // Potion would reach RecoveryLine, which knows only health, mana and stamina.
  if (const PotionRule* potion = PotionNamed(item.itemName)) return std::string(potion->line);
  switch (item.itemInventoryTag) {
    using enum ItemCategory;
    case Weapon: return fmt::format("Damage:{}", WeaponDamageOf(item));
    case Helmet:
    case Shield:
    case Armor: return fmt::format("Armor:{}", ArmorOf(item, 0));
    case Potion:
    case Food: return RecoveryLine(item);
    case Spell:
      if (!IsBattleSpell(item) && !IsRecoverySpell(item)) return "";
      return fmt::format("{}:{}", IsBattleSpell(item) ? "Damage" : "Recover", SpellPowerOf(item));
    default: return "";
  }
}

std::string CostLine(const Item& item, float price) {
  // The price is printed as given, without rounding: 7.5 becomes "Cost:7.5".
  return item.itemInventoryTag == ItemCategory::Quest ? "" : fmt::format("Cost:{}", price);
}

std::string SpecialLine(const Item& item) {
  // The category is tested before weaponType, so a spell shows its mana cost whatever its type.
  if (item.itemInventoryTag == ItemCategory::Spell) return fmt::format("Mana:{}", ManaCostOf(item));
  switch (item.weaponType) {
    using enum WeaponType;
    case HardArmor: return "Hard armor";
    case LightArmor: return "Light armor";
    case OneHand: return "One-handed";
    case TwoHand:
    case Bow: return "Two-handed";
    case Special: return "Time:60 seconds";
    default: return "";
  }
}

}  // namespace valley
