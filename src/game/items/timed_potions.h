/*
 * Describes each timed potion as data: which player stat it raises, by how much and with what
 * text. Pointers to members let the same code apply a rule to whichever stat it names. Rules are
 * reached by enum value through RuleOf or by item key through PotionNamed.
 */
#pragma once

#include "game/items/inventory.h"
#include "game/player/player_controller.h"
#include "names/items.h"

namespace valley {

struct PotionRule {
  TimedPotion potion;
  std::string_view key;
  int PlayerStats::*stat;
  // In the units of the stat; `line` repeats the figure as text, so the two must be changed
  // together.
  int bonus;
  int PlayerStats::*current;  // rises with its maximum, if that is what `stat` is
  bool isSaved;               // whether the player's record carries the bonus
  std::string_view line;
};

inline constexpr PotionRule kPotionRules[] = {
    {TimedPotion::Berserk, item_key::kBerserkPotion, &PlayerStats::potionAttackModify, 10, nullptr, false,
     "Damage:+10%"},
    {TimedPotion::Paladin, item_key::kPaladinPotion, &PlayerStats::potionArmorModify, 10, nullptr, false,
     "Armor:+10%"},
    {TimedPotion::Robber, item_key::kRobberPotion, &PlayerStats::chanceForGrab, 10, nullptr, true,
     "Pickpocketing:+10"},
    {TimedPotion::Breaker, item_key::kBreakerPotion, &PlayerStats::chanceForUnlock, 10, nullptr, true,
     "Breaking:+10"},
    {TimedPotion::Warrior, item_key::kWarriorPotion, &PlayerStats::hpPlayer, 50, &PlayerStats::currentHealth,
     true, "Max health:+50"},
    {TimedPotion::Archimage, item_key::kArchimagePotion, &PlayerStats::manaPlayer, 50,
     &PlayerStats::currentMana, true, "Max mana:+50"},
    {TimedPotion::Runner, item_key::kRunnerPotion, &PlayerStats::staminaPlayer, 50,
     &PlayerStats::currentStamina, true, "Max stamina:+50"},
};

// The enum value is the index, so the rows must stand in the order of TimedPotion, counted from 0.
inline const PotionRule& RuleOf(TimedPotion potion) { return kPotionRules[static_cast<size_t>(potion)]; }

inline const PotionRule* PotionNamed(std::string_view key) {
  const PotionRule* rule = std::ranges::find(kPotionRules, key, &PotionRule::key);
  // Null tells the caller that the item is not a timed potion.
  return rule == std::end(kPotionRules) ? nullptr : rule;
}

}  // namespace valley
