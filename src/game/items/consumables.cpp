/*
 * Uses up food and potions from the bag, and runs the potions that wear off. The first draught
 * applies a bonus and starts a countdown; when it runs out, the same method takes the bonus back
 * with the opposite sign. The clocks are shared with loading, which resumes the countdowns.
 */
#include "game/core/game_manager.h"
#include "game/core/gui_controller.h"
#include "game/items/hand_weapon_script.h"
#include "game/items/inventory.h"
#include "game/items/item_lines.h"
#include "game/items/timed_potions.h"
#include "game/skills/skill_manager.h"

namespace valley {

void Inventory::Consume(SlotInfo& slot) {
  auto& player = The<PlayerController>();
  const Item& kind = *slot.item;
  if (kind.weaponType == WeaponType::Health) player.currentHealth += RecoveryOf(kind);
  if (kind.weaponType == WeaponType::Mana) player.currentMana += RecoveryOf(kind);
  if (kind.weaponType == WeaponType::Stamina) player.currentStamina += RecoveryOf(kind);
  if (const PotionRule* rule = PotionNamed(kind.itemName)) Drink(rule->potion);
  // Comes after Drink, so that a maximum raised by the potion already counts.
  player.ClampToMaxima();
  Remove(slot, 1);
  The<SkillManager>().Practise(Stat::Alchemy);
  The<GUIController>().ShowCharacter();
}

// Another draught only winds the clock up again.
void Inventory::Drink(TimedPotion potion) {
  PotionClock& clock = potions[static_cast<size_t>(potion)];
  const PotionRule& rule = RuleOf(potion);
  // Only while the potion is not running: a second draught renews the time but must not add the
  // bonus twice, as it is taken back once.
  if (!clock.activated && rule.current) The<PlayerController>().*rule.current += rule.bonus;
  if (!clock.activated) ApplyPotion(potion, 1);
  if (potion == TimedPotion::Berserk) The<HandWeaponScript>().ApplyDamageRule();
  clock.activated = true;
  clock.time = kPotionSeconds;
  StartRoutine(&Inventory::PotionControl, potion);
}

void Inventory::ApplyPotion(TimedPotion potion, int sign) {
  const PotionRule& rule = RuleOf(potion);
  The<PlayerController>().*rule.stat += sign * rule.bonus;
  // Damage and armor are stored results, so they have to be worked out again after the stat has
  // changed.
  if (potion == TimedPotion::Berserk) The<HandWeaponScript>().ApplyDamageRule();
  if (potion == TimedPotion::Paladin) RecomputeArmor();
  if (rule.current) The<GameManager>().SetMaxValues();
}

Routine Inventory::PotionControl(TimedPotion potion) {
  PotionClock& clock = potions[static_cast<size_t>(potion)];
  const int draught = ++clock.draughts;
  do {
    co_await Seconds(1);
    // Each countdown remembers its draught number. If draught 2 comes while countdown 1 is
    // waiting, countdown 1 wakes, finds 2 and leaves without touching the time or the bonus.
    if (draught != clock.draughts) co_return;
  } while (--clock.time > 0);
  clock.activated = false;
  clock.time = kPotionSeconds;
  ApplyPotion(potion, -1);
}

}  // namespace valley
