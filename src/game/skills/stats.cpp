/*
 * Raises the stats that grow by use. Practise moves a slider by one, and the change runs
 * OnStatChanged. That turns the uses into a level and a bonus and, at the exact count of a level,
 * shows a notice.
 */
#include "engine/ui/slider.h"
#include "game/core/labels.h"
#include "game/core/services.h"
#include "game/items/hand_weapon_script.h"
#include "game/skills/skill_tables.h"

namespace valley {
namespace {

constexpr int kBonusPerLevel = 10;

}  // namespace

void SkillManager::Practise(Stat stat) {
  Slider& slider = *statSliders[static_cast<size_t>(stat)];
  slider.SetValue(slider.Value() + 1);
}

void SkillManager::OnStatChanged(Stat stat) {
  const StatRule& rule = kStatRules[static_cast<size_t>(stat)];
  const float uses = statSliders[static_cast<size_t>(stat)]->Value();
  const int level =
      static_cast<int>(std::ranges::count_if(rule.bonusFrom, [&](float from) { return uses >= from; }));
  // At 120 uses the steps 50 and 101 are passed, so the bonus is 20. Below the first step the
  // bonus is left as it was.
  if (level > 0) this->*rule.bonus = level * kBonusPerLevel;
  for (int reached = 0; stat == Stat::Alchemy && reached < level; ++reached) {
    for (const ObjectHandle& recipe : recipeWindows[reached]) Show({recipe});
  }

  if (std::ranges::count(kStatLevels, uses) > 0) {
    AchievementsReporter::UnlockRegular(GetEngine(), AchievementIds::achievement_stat);
    // At 50 this moves the slider to 51 and so comes back through OnStatChanged, where 51 equals
    // no level.
    Practise(stat);  // so that a level is reached only once
    Write(newStatLevel, fmt::format("New level:{}", rule.label));
    StopRoutines(&SkillManager::ShowNewStatLevel);
    StartRoutine(&SkillManager::ShowNewStatLevel);
    if (stat == Stat::HardArmor || stat == Stat::LightArmor) The<Inventory>().RecomputeArmor();
  }
  if (stat == Stat::OneHand || stat == Stat::TwoHand || stat == Stat::Archery)
    The<HandWeaponScript>().ApplyDamageRule();
}

Routine SkillManager::ShowNewStatLevel() { return PopUp(newStatLevel); }

}  // namespace valley
