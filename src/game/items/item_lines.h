#pragma once

#include <string>

#include "game/items/item.h"

// What an item is worth in the hands of this player, with all the bonuses that apply, and how that is put.
namespace valley {

int WeaponDamageOf(const Item& weapon);
int ArmorOf(const Item& piece, int potionBonus);
// The damage of a battle spell, or what a recovery spell restores.
int SpellPowerOf(const Item& spell);
int ManaCostOf(const Item& spell);
int RecoveryOf(const Item& potionOrFood);

// Each is empty where there is nothing to say.
std::string EffectLine(const Item& item);
std::string CostLine(const Item& item, float price);
std::string SpecialLine(const Item& item);

}  // namespace valley
