/*
 * Describes the skills for sale and the practised stats as constant tables, so the code that
 * applies them needs no case for each. A button's index divided by kTiers picks a row of
 * kSkillChains, and the remainder picks the tier; a Stat, taken as a number, picks a row of
 * kStatRules. Rows name their target by pointer to member, which Learn and OnStatChanged write
 * through. Moving a row would tie saved buttons or sliders to another skill or stat.
 */
#pragma once

#include <optional>

#include "game/items/inventory.h"
#include "game/player/player_controller.h"
#include "game/skills/skill_manager.h"

namespace valley {

// A chain of three tiers, each of which sets a number of the player's or a bonus to its own value.
struct SkillChain {
  std::string_view name, tree;
  // Exactly one of these two is set in each row; Learn takes stat when it is there and bonus
  // otherwise.
  int PlayerStats::*stat;
  int SkillBonuses::*bonus;
  // Full values and not steps: health goes to 125, then 150, then 200.
  std::array<int, SkillManager::kTiers> values;
  std::string_view description;       // of a tier, given its value and, for the last tier, the word "to "
  std::optional<TimedPotion> potion;  // while it runs, its bonus comes on top
};

// Each tree has four chains, so its twelve buttons lie together: mage 0 to 11, paladin 12 to 23,
// robber 24 to 35.
inline constexpr std::string_view kMageTree = "MageSkills", kPaladinTree = "PaladinSkills",
                                  kRobberTree = "RobberSkills";

// In the order of the save.
inline constexpr SkillChain kSkillChains[] = {
    {"SpellDamage",
     kMageTree,
     &PlayerStats::fireballDamageModify,
     nullptr,
     {10, 20, 30},
     "Increases damage of damage spells on {}%"},
    {"Summon",
     kMageTree,
     nullptr,
     &SkillBonuses::summonModify,
     {10, 20, 30},
     "Increases damage and health of summoned creatures on {}%"},
    {"Recover",
     kMageTree,
     &PlayerStats::recoverModify,
     nullptr,
     {10, 20, 30},
     "Increases power of recover spells on {}%"},
    {"Mana",
     kMageTree,
     &PlayerStats::manaPlayer,
     nullptr,
     {125, 150, 200},
     "Increases max mana {1}{0}",
     TimedPotion::Archimage},
    {"Health",
     kPaladinTree,
     &PlayerStats::hpPlayer,
     nullptr,
     {125, 150, 200},
     "Increases max health to {}",
     TimedPotion::Warrior},
    {"Armor", kPaladinTree, nullptr, &SkillBonuses::armorModify, {10, 20, 30}, "Increases armor on {}%"},
    {"Damage", kPaladinTree, nullptr, &SkillBonuses::damageModify, {10, 20, 30}, "Increases damage on {}%"},
    {"Stamina",
     kPaladinTree,
     &PlayerStats::staminaPlayer,
     nullptr,
     {125, 150, 200},
     "Increases max stamina to {}",
     TimedPotion::Runner},
    {"Pickpocketing",
     kRobberTree,
     &PlayerStats::chanceForGrab,
     nullptr,
     {50, 75, 100},
     "Increases pickpocketing chance to {}%",
     TimedPotion::Robber},
    {"Breaking",
     kRobberTree,
     &PlayerStats::chanceForUnlock,
     nullptr,
     {50, 75, 100},
     "Increases breaking chance to {}%",
     TimedPotion::Breaker},
    {"Stealth",
     kRobberTree,
     nullptr,
     &SkillBonuses::stealthModify,
     {10, 20, 30},
     "Make you more secretive on {}%"},
    {"StealthAttack",
     kRobberTree,
     &PlayerStats::stealthAttackModify,
     nullptr,
     {3, 4, 5},
     "Multiply your stealth attack by {}"},
};

// The uses at which a stat reaches its three levels.
using StatSteps = std::array<float, SkillManager::kTiers>;
// A level is announced only when the slider lands on one of these exactly, so they have to be
// whole numbers.
inline constexpr StatSteps kStatLevels{50, 101, 202};

struct StatRule {
  std::string_view slider, label;
  int SkillBonuses::*bonus;
  // These decide the bonus and not the notice. Summon spells have their own: at 100 uses the bonus
  // is already 20, while the new level is announced at 101.
  StatSteps bonusFrom = kStatLevels;
};

// In the order of Stat.
inline constexpr StatRule kStatRules[] = {
    {"OneHandSlider", "one-hand weapon", &SkillBonuses::oneHandModifyStat},
    {"TwoHandSlider", "two-hand weapon", &SkillBonuses::twoHandModifyStat},
    {"ArcherySlider", "archery", &SkillBonuses::archeryModifyStat},
    {"HardArmorSlider", "hard armor", &SkillBonuses::hardArmorModifyStat},
    {"LightArmorSlider", "light armor", &SkillBonuses::lightArmorModifyStat},
    {"AlchemySlider", "Alchemy", &SkillBonuses::alchemyModifyStat},
    {"BattleSpellsSlider", "battle spells", &SkillBonuses::battleSpellsModifyStat},
    {"RecoverSpellsSlider", "recover spells", &SkillBonuses::recoverSpellsModifyStat},
    {"SummonSpellsSlider", "summon spells", &SkillBonuses::summonSpellModifyStat, {50, 100, 200}},
};

}  // namespace valley
