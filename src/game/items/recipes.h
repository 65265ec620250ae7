/*
 * Lists what can be cooked or brewed, as constant data with up to two ingredients for each
 * product. Products and ingredients are both item keys, so one recipe can feed another: kOmelette
 * is made at the fire and then goes into kWarriorPotion.
 */
#pragma once

#include <array>
#include <string_view>

#include "names/items.h"

namespace valley {

struct Recipe {
  struct Ingredient {
    // A recipe with one ingredient leaves the second entry with a count of 0, so code that walks
    // both must allow for that.
    std::string_view key;
    int count = 0;
  };
  enum class Made { AtFire, InCauldron };

  std::string_view product;
  Made made;
  int alchemyLevel;                       // from 0 to 3: the stat level at which its button appears
  std::array<Ingredient, 2> ingredients;  // the second may be empty
};

namespace recipe {

using namespace item_key;
using enum Recipe::Made;

// Ingredients alone do not identify a product: "Huge mana potion" and kRobberPotion both take
// three of each mushroom and differ in level, 2 against 3. For the health, stamina and mana
// potions the count of each mushroom is the level plus one.
inline constexpr Recipe kAll[] = {
    {"Roasted meat", AtFire, 0, {{{kMeat, 1}}}},
    {kOmelette, AtFire, 0, {{{kEgg, 1}}}},
    {"Meat pie", AtFire, 0, {{{kMeat, 2}, {kBread, 2}}}},
    {"Small health potion", InCauldron, 0, {{{kHellMushroom, 1}}}},
    {"Small stamina potion", InCauldron, 0, {{{kDivivuMushroom, 1}}}},
    {"Small mana potion", InCauldron, 0, {{{kDivivuMushroom, 1}, {kHellMushroom, 1}}}},
    {"Simple health potion", InCauldron, 1, {{{kHellMushroom, 2}}}},
    {"Simple stamina potion", InCauldron, 1, {{{kDivivuMushroom, 2}}}},
    {"Simple mana potion", InCauldron, 1, {{{kDivivuMushroom, 2}, {kHellMushroom, 2}}}},
    {"Huge health potion", InCauldron, 2, {{{kHellMushroom, 3}}}},
    {"Huge stamina potion", InCauldron, 2, {{{kDivivuMushroom, 3}}}},
    {"Huge mana potion", InCauldron, 2, {{{kDivivuMushroom, 3}, {kHellMushroom, 3}}}},
    {kBerserkPotion, InCauldron, 3, {{{kHellMushroom, 3}, {kBread, 3}}}},
    {kPaladinPotion, InCauldron, 3, {{{kDivivuMushroom, 3}, {kEgg, 3}}}},
    {kRobberPotion, InCauldron, 3, {{{kDivivuMushroom, 3}, {kHellMushroom, 3}}}},
    {kBreakerPotion, InCauldron, 3, {{{kMeat, 3}, {kBread, 3}}}},
    {kWarriorPotion, InCauldron, 3, {{{kHellMushroom, 3}, {kOmelette, 3}}}},
    {kArchimagePotion, InCauldron, 3, {{{kDivivuMushroom, 3}, {kOmelette, 3}}}},
    {kRunnerPotion, InCauldron, 3, {{{kMeat, 3}, {kDivivuMushroom, 3}}}},
};

}  // namespace recipe
}  // namespace valley
