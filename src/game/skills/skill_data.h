/*
 * Holds the saved form of the skill screen as plain values, with no handles into the scene.
 * Capture fills it from the SkillManager, and LoadSkill in that class puts it back. The arrays
 * follow the order of the buttons and sliders, so an index means the same on both sides.
 */
#pragma once

#include "game/core/saved.h"

namespace valley {

// The skill buttons, the stat sliders and their bonuses.
struct SkillData {
  static constexpr std::string_view kClassName = "SkillData";
  // Twelve chains of three tiers make 36 buttons: counted from 0, tier 2 of chain 1 is at 1 * 3 +
  // 2 = 5.
  static constexpr size_t kSkills = 36, kStats = 9;

  std::array<std::array<float, 3>, kSkills> color{};
  std::array<bool, kSkills> enabled{};
  std::array<float, kStats> statValues{};
  int armorModify = 0;
  int damageModify = 0;
  int stealthModify = 0;
  int summonModify = 0;
  int oneHandModifyStat = 0;
  int twoHandModifyStat = 0;
  int lightArmorModifyStat = 0;
  int hardArmorModifyStat = 0;
  int alchemyModifyStat = 0;
  int battleSpellsModifyStat = 0;
  int recoverSpellsModifyStat = 0;
  int summonSpellModifyStat = 0;
  int archeryModifyStat = 0;

  static SkillData Capture(Scene& scene);

  // The visitor gets references, so it may read a field or fill it.
  void Members(auto& visit) {
    visit("color", color);
    visit("enabled", enabled);
    visit("statValues", statValues);
    visit("armorModify", armorModify);
    visit("damageModify", damageModify);
    visit("stealthModify", stealthModify);
    visit("summonModify", summonModify);
    visit("oneHandModifyStat", oneHandModifyStat);
    visit("twoHandModifyStat", twoHandModifyStat);
    visit("lightArmorModifyStat", lightArmorModifyStat);
    visit("hardArmorModifyStat", hardArmorModifyStat);
    visit("alchemyModifyStat", alchemyModifyStat);
    visit("battleSpellsModifyStat", battleSpellsModifyStat);
    visit("recoverSpellsModifyStat", recoverSpellsModifyStat);
    visit("summonSpellModifyStat", summonSpellModifyStat);
    visit("archeryModifyStat", archeryModifyStat);
  }
};

}  // namespace valley
