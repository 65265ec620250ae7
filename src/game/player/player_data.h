/*
 * Defines the flat record of the player: his stats, his placement and at most one summon of each
 * kind. Capture fills it from a scene, Members offers the fields by name to a visitor, and Check
 * throws on values that cannot be loaded.
 */
#pragma once

#include "game/core/saved.h"

namespace valley {

// The player, and where his summons stand.
struct PlayerData {
  static constexpr std::string_view kClassName = "PlayerData";

  // The stats from here down to experienceForNextLevel must keep the names they have in
  // PlayerController, because one template ties both.
  int combatEnemies = 0;
  int currentHealth = 0;
  int currentMana = 0;
  int currentStamina = 0;
  int hpPlayer = 0;
  int manaPlayer = 0;
  int staminaPlayer = 0;
  bool isCrouched = false;
  bool isDetected = false;
  int stealthAttackModify = 0;
  int gold = 0;
  int chanceForGrab = 0;
  float armor = 0;
  int prestige = 0;
  int chanceForUnlock = 0;
  int skillPoints = 0;
  int experience = 0;
  int fireballDamageModify = 0;
  int recoverModify = 0;
  int level = 0;
  int experienceForNextLevel = 0;
  Vec3 position{0};
  Vec3 cameraRotation{0};
  Vec3 playerRotation{0};
  // An empty position means that there is no such summon, and the rotation is then ignored on
  // loading. A position without a rotation fails Check.
  std::optional<Vec3> currentSummonedMeleePosition;
  std::optional<Vec3> currentSummonedMeleeRotation;
  std::optional<Vec3> currentSummonedArcherPosition;
  std::optional<Vec3> currentSummonedArcherRotation;
  // Zero here does not tell that a summon is missing; the position decides that.
  int currentSummonedMeleeCurrentHP = 0;
  int currentSummonedArcherCurrentHP = 0;

  static PlayerData Capture(Scene& scene);
  void Check() const;

  // The visitor gets references to the fields themselves, so it can fill them as well as read
  // them. A new field has to be listed here too, or visitors will not meet it.
  void Members(auto& visit) {
    visit("combatEnemies", combatEnemies);
    visit("currentHealth", currentHealth);
    visit("currentMana", currentMana);
    visit("currentStamina", currentStamina);
    visit("hpPlayer", hpPlayer);
    visit("manaPlayer", manaPlayer);
    visit("staminaPlayer", staminaPlayer);
    visit("isCrouched", isCrouched);
    visit("isDetected", isDetected);
    visit("stealthAttackModify", stealthAttackModify);
    visit("gold", gold);
    visit("chanceForGrab", chanceForGrab);
    visit("armor", armor);
    visit("prestige", prestige);
    visit("chanceForUnlock", chanceForUnlock);
    visit("skillPoints", skillPoints);
    visit("experience", experience);
    visit("fireballDamageModify", fireballDamageModify);
    visit("recoverModify", recoverModify);
    visit("level", level);
    visit("experienceForNextLevel", experienceForNextLevel);
    visit("position", position);
    visit("cameraRotation", cameraRotation);
    visit("playerRotation", playerRotation);
    visit("currentSummonedMeleePosition", currentSummonedMeleePosition);
    visit("currentSummonedMeleeRotation", currentSummonedMeleeRotation);
    visit("currentSummonedArcherPosition", currentSummonedArcherPosition);
    visit("currentSummonedArcherRotation", currentSummonedArcherRotation);
    visit("currentSummonedMeleeCurrentHP", currentSummonedMeleeCurrentHP);
    visit("currentSummonedArcherCurrentHP", currentSummonedArcherCurrentHP);
  }
};

}  // namespace valley
