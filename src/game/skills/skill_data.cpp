/*
 * Copies the player's skills to and from their saved form. Capture reads the stat sliders, the
 * tint and state of the skill buttons, and the bonuses; LoadSkill writes them back by the same
 * indexes. Both go through SavedBonuses, whose tuple of references fits either type by its field
 * names.
 */
#include "game/skills/skill_data.h"

#include <tuple>

#include "engine/ui/widgets.h"
#include "game/skills/skill_manager.h"

namespace valley {
namespace {

auto SavedBonuses(auto& of) {
  return std::tie(of.armorModify, of.damageModify, of.stealthModify, of.summonModify, of.oneHandModifyStat,
                  of.twoHandModifyStat, of.lightArmorModifyStat, of.hardArmorModifyStat, of.alchemyModifyStat,
                  of.battleSpellsModifyStat, of.recoverSpellsModifyStat, of.summonSpellModifyStat,
                  of.archeryModifyStat);
}

}  // namespace

SkillData SkillData::Capture(Scene& scene) {
  const auto& skills = scene.The<SkillManager>();
  SkillData data;
  SavedBonuses(data) = SavedBonuses(skills);
  for (size_t stat = 0; stat < kStats; ++stat) data.statValues[stat] = skills.statSliders[stat]->Value();
  for (size_t skill = 0; skill < kSkills; ++skill) {
    // Alpha is not kept; LoadSkill sets it to 1.
    const Color tint = skills.skillButtons[skill]->Get<Image>()->color;
    data.color[skill] = {tint.r, tint.g, tint.b};
    data.enabled[skill] = skills.skillButtons[skill]->Get<Button>()->interactable;
  }
  return data;
}

void SkillManager::LoadSkill(const SkillData& data) {
  for (size_t stat = 0; stat < SkillData::kStats; ++stat) statSliders[stat]->SetValue(data.statValues[stat]);
  for (size_t skill = 0; skill < SkillData::kSkills; ++skill) {
    const auto [r, g, b] = data.color[skill];
    skillButtons[skill]->Get<Image>()->color = {r, g, b, 1};
    skillButtons[skill]->Get<Button>()->interactable = data.enabled[skill];
  }
  // The bonuses come last because moving the sliders runs OnStatChanged, which writes some of them
  // itself; the saved values must win.
  SavedBonuses(*this) = SavedBonuses(data);
}

}  // namespace valley
