/*
 * Holds what a save keeps of the inventory. Capture fills it from the scene, and Members passes
 * each field with its name to a visitor, so one list serves whatever has to go over them.
 */
#pragma once

#include "game/core/saved.h"

namespace valley {

// The bag, what is worn and held, and the potions that are running.
struct InventoryData {
  static constexpr std::string_view kClassName = "InventoryData";

  // Runs parallel to amountOfItems: the same index is the same bag slot, and a null name means
  // that it is empty.
  std::array<NullableText, kBagSlots> itemName{};
  std::array<int, kBagSlots> amountOfItems{};
  NullableText shieldName;
  NullableText helmetName;
  NullableText armorName;
  NullableText weaponName;
  // From here on, each potion has a flag and the seconds left. The names differ from TimedPotion:
  // potionAttack is Berserk, potionArmor is Paladin and pickpocketing is Robber.
  bool potionAttackActivated = false;
  int potionAttackTime = 0;
  bool potionArmorActivated = false;
  int potionArmorTime = 0;
  int pickpocketingPotionTime = 0;
  bool pickpocketingPotionActivated = false;
  int breakingPotionTime = 60;  // this and the runner's begin at a full minute, until Capture fills them
  bool breakingPotionActivated = false;
  int warriorPotionTime = 0;
  bool warriorPotionActivated = false;
  int archimagePotionTime = 0;
  bool archimagePotionActivated = false;
  int runnerPotionTime = 60;
  bool runnerPotionActivated = false;
  // Loading does not read this but counts the arrows in the restored slots.
  bool hasArrows = false;

  static InventoryData Capture(Scene& scene);

  // The visitor gets the fields themselves and can therefore read or fill them. A new field needs
  // a line here, or no visitor will see it.
  void Members(auto& visit) {
    visit("itemName", itemName);
    visit("amountOfItems", amountOfItems);
    visit("shieldName", shieldName);
    visit("helmetName", helmetName);
    visit("armorName", armorName);
    visit("weaponName", weaponName);
    visit("potionAttackActivated", potionAttackActivated);
    visit("potionAttackTime", potionAttackTime);
    visit("potionArmorActivated", potionArmorActivated);
    visit("potionArmorTime", potionArmorTime);
    visit("pickpocketingPotionTime", pickpocketingPotionTime);
    visit("pickpocketingPotionActivated", pickpocketingPotionActivated);
    visit("breakingPotionTime", breakingPotionTime);
    visit("breakingPotionActivated", breakingPotionActivated);
    visit("warriorPotionTime", warriorPotionTime);
    visit("warriorPotionActivated", warriorPotionActivated);
    visit("archimagePotionTime", archimagePotionTime);
    visit("archimagePotionActivated", archimagePotionActivated);
    visit("runnerPotionTime", runnerPotionTime);
    visit("runnerPotionActivated", runnerPotionActivated);
    visit("hasArrows", hasArrows);
  }
};

}  // namespace valley
