#pragma once

#include <array>
#include <vector>

#include "engine/scene/script.h"
#include "game/skills/skill_data.h"

namespace valley {

class Button;
class Slider;

// What grows by use, in the order of the save.
enum class Stat {
  OneHand,
  TwoHand,
  Archery,
  HardArmor,
  LightArmor,
  Alchemy,
  BattleSpells,
  RecoverSpells,
  SummonSpells
};

// All in percent.
struct SkillBonuses {
  int armorModify = 0, damageModify = 0, stealthModify = 0, summonModify = 0;
  int oneHandModifyStat = 0, twoHandModifyStat = 0, archeryModifyStat = 0;
  int hardArmorModifyStat = 0, lightArmorModifyStat = 0, alchemyModifyStat = 0;
  int battleSpellsModifyStat = 0, recoverSpellsModifyStat = 0, summonSpellModifyStat = 0;
};

// The skills that are bought and the stats that are practised. The buttons and sliders are the only record of
// both.
class SkillManager final : public Script, public SkillBonuses {
 public:
  static constexpr size_t kTiers = 3;

  std::array<ObjectHandle, SkillData::kSkills> skillButtons;    // chain by chain, tier by tier
  std::array<Handle<Slider>, SkillData::kStats> statSliders;    // each counts uses
  std::array<std::vector<ObjectHandle>, kTiers> recipeWindows;  // by the alchemy level that shows them
  ObjectHandle skillInfo, newStatLevel;
  ObjectHandle selectedItem;
  Handle<Button> learnButton;  // it buys the selected skill, so it waits for one

  void OnCreate() override;
  void OnReady() override;

  // Skills (skill_manager.cpp)
  void SetSelectedItemSkillInfo();
  void BuySkill();
  void Deselect();
  void ShowSkillPoints();

  // Stats (stats.cpp)
  void Practise(Stat stat);
  // Runs whenever a stat's slider changes.
  void OnStatChanged(Stat stat);

 private:
  void LoadSkill(const SkillData& data);
  size_t SelectedIndex() const;
  void Learn(size_t index);
  Routine NeedSkillPointActivation();
  Routine ShowNewStatLevel();
};

}  // namespace valley
