/*
 * Sells skills for skill points. Selecting a button finds its chain and tier from its index and
 * shows the description and price. BuySkill then checks the points, lets Learn apply the tier,
 * marks the button bought and opens the next one in the chain. The steps share selectedItem, which
 * Deselect clears after a purchase.
 */
#include "game/skills/skill_manager.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"
#include "game/core/game_manager.h"
#include "game/core/gui_controller.h"
#include "game/core/labels.h"
#include "game/core/numbers.h"
#include "game/core/save_load.h"
#include "game/core/services.h"
#include "game/items/hand_weapon_script.h"
#include "game/items/timed_potions.h"
#include "game/skills/skill_tables.h"
#include "names/widgets.h"

namespace valley {
namespace {

using namespace widget_name;

constexpr Color kBoughtTint{0, 1, 0, 1};

// The price follows the tier alone: buttons 0, 1 and 2 cost 1, 2 and 3 points, and button 3 costs
// 1 again.
int PriceOf(size_t index) { return static_cast<int>(index % SkillManager::kTiers) + 1; }

void SetState(const ObjectHandle& button, Color tint, bool interactable) {
  button->Get<Image>()->color = tint;
  button->Get<Button>()->interactable = interactable;
}

}  // namespace

void SkillManager::OnCreate() {
  if (const SaveLoad& saves = SaveLoad::Of(*this); saves.isLoading) LoadSkill(*saves.globalSkillData);
}

void SkillManager::OnReady() { MakeAvailable(*learnButton, false); }

// The selection must be one of skillButtons; with no match the result is 36, which fits no chain.
size_t SkillManager::SelectedIndex() const {
  return std::ranges::find(skillButtons, selectedItem) - skillButtons.begin();
}

void SkillManager::SetSelectedItemSkillInfo() {
  selectedItem = GetEngine().GetUi().Selected();
  const size_t index = SelectedIndex(), tier = index % kTiers;
  const SkillChain& chain = kSkillChains[index / kTiers];
  Write(skillInfo, kSkillName, selectedItem->FindDownward<Text>()->text);
  Write(skillInfo, kNeedSkillpoint, "");
  // Only a text with {1} in it shows the extra word: max mana reads "150" on the second tier and
  // "to 200" on the last.
  Write(skillInfo, kSkillDescription,
        fmt::format(fmt::runtime(chain.description), chain.values[tier], tier == kTiers - 1 ? "to " : ""));
  Write(skillInfo, kSkillPrice, fmt::format("Price:{}", PriceOf(index)));
  MakeAvailable(*learnButton, true);
}

void SkillManager::Deselect() {
  selectedItem = nullptr;
  MakeAvailable(*learnButton, false);
  for (const std::string_view label : {kSkillName, kSkillDescription, kNeedSkillpoint, kSkillPrice})
    Write(skillInfo, label, "");
}

void SkillManager::BuySkill() {
  if (!selectedItem) return;
  const size_t index = SelectedIndex();
  int& points = The<PlayerController>().skillPoints;
  if (points < PriceOf(index)) {
    // A notice still running is stopped first, or its end would wipe the new one early.
    StopRoutines(&SkillManager::NeedSkillPointActivation);
    return StartRoutine(&SkillManager::NeedSkillPointActivation);
  }
  Learn(index);
  AchievementsReporter::UnlockRegular(GetEngine(), AchievementIds::achievement_skill);
  SetState(selectedItem, kBoughtTint, false);
  // Index 2 ends its chain, as 3 % 3 is 0, so the first button of the next chain is left as it is.
  if ((index + 1) % kTiers != 0) SetState(skillButtons[index + 1], kWhite, true);
  points -= PriceOf(index);
  Deselect();
  ShowSkillPoints();
}

void SkillManager::Learn(size_t index) {
  const SkillChain& chain = kSkillChains[index / kTiers];
  const size_t tier = index % kTiers;
  auto& bag = The<Inventory>();
  int& number = chain.stat ? The<PlayerController>().*chain.stat : this->*chain.bonus;
  // Tiers replace one another, so armor goes from 10 to 20, not to 30. Replacing would also wipe
  // out a running potion's bonus, hence it is added again.
  number =
      chain.values[tier] + (chain.potion && bag.IsRunning(*chain.potion) ? RuleOf(*chain.potion).bonus : 0);
  The<GameManager>().SetMaxValues();
  bag.RecomputeArmor();
  if (chain.bonus != &SkillBonuses::damageModify) return;
  auto& hand = The<HandWeaponScript>();
  hand.ApplyDamageRule();
  // The higher tiers count twice, until the damage is next worked out.
  if (tier > 0) hand.weaponDamage = WithBonuses(hand.weaponDamage, damageModify);
}

void SkillManager::ShowSkillPoints() {
  Write(The<GUIController>().skillUI, kSkillPoints,
        fmt::format("Skill points:{}", The<PlayerController>().skillPoints));
}

Routine SkillManager::NeedSkillPointActivation() {
  Write(skillInfo, kNeedSkillpoint, "Need skillpoint");
  co_await Seconds(kNoticeSeconds);
  Write(skillInfo, kNeedSkillpoint, "");
}

}  // namespace valley
