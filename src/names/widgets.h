#pragma once

#include <string>
#include <string_view>

// Parts of windows that the rules find by name, under the window they were handed.
namespace valley::widget_name {

// The character's sheet beside the bag.
inline constexpr std::string_view kLevelText = "LevelText";
inline constexpr std::string_view kHealthText = "HealthText";
inline constexpr std::string_view kManaText = "ManaText";
inline constexpr std::string_view kStaminaText = "StaminaText";
inline constexpr std::string_view kArmorText = "ArmorText";
inline constexpr std::string_view kPrestigeText = "PrestigeText";
inline constexpr std::string_view kGoldText = "GoldText";  // also on the notice of gold gained

// The bag's buttons, which bear these captions.
inline constexpr std::string_view kUse = "Use";
inline constexpr std::string_view kDrop = "Drop";
inline constexpr std::string_view kBuy = "Buy";
inline constexpr std::string_view kBack = "Back";

// The item info under the bag.
inline constexpr std::string_view kInventoryInfoItemImage = "InventoryInfoItemImage";
inline constexpr std::string_view kInventoryItemInfoHead = "InventoryItemInfoHead";
inline constexpr std::string_view kInventoryItemDamageInfo = "InventoryItemDamageInfo";
inline constexpr std::string_view kInventoryItemCostInfo = "InventoryItemCostInfo";
inline constexpr std::string_view kSpecialAbility = "SpecialAbility";

// The plate of the item under the crosshair.
inline constexpr std::string_view kItemName = "ItemName";
inline constexpr std::string_view kItemDamage = "ItemDamage";
inline constexpr std::string_view kItemCost = "ItemCost";

// A quest's page in the journal.
inline constexpr std::string_view kQuestName = "QuestName";
inline constexpr std::string_view kDescription = "Description";
inline constexpr std::string_view kCurrentGoal = "CurrentGoal";
inline constexpr std::string_view kGoldReward = "GoldReward";
inline constexpr std::string_view kExperienceReward = "ExperienceReward";
inline constexpr std::string_view kPrestigeReward = "PrestigeReward";
inline constexpr std::string_view kObjectRewardText = "ObjectRewardText";
inline constexpr std::string_view kObjectRewardImage = "ObjectRewardImage";

// The skill page; the points also stand among a quest's rewards.
inline constexpr std::string_view kSkillPoints = "SkillPoints";
inline constexpr std::string_view kExperience = "Experience";
inline constexpr std::string_view kExperienceNextLevel = "ExperienceNextLevel";
inline constexpr std::string_view kSkillName = "SkillName";
inline constexpr std::string_view kSkillDescription = "SkillDescription";
inline constexpr std::string_view kSkillPrice = "SkillPrice";
inline constexpr std::string_view kNeedSkillpoint = "NeedSkillpoint";

// A journal tab's button is named after its page, and has a child that marks it as the open one.
inline std::string TabOf(std::string_view page) { return std::string(page) + "Tab"; }
inline constexpr std::string_view kOpen = "Open";

// What frames a slot of items that is picked out, and a save or a skill that is chosen.
inline constexpr std::string_view kSelected = "Selected";
inline constexpr std::string_view kChosen = "Chosen";

// A list of saves, and the window it lies in.
inline constexpr std::string_view kNoSaves = "NoSaves";
inline constexpr std::string_view kMessage = "Message";

// A row of the achievements.
inline constexpr std::string_view kUnlocked = "Unlocked";
inline constexpr std::string_view kName = "Name";
inline constexpr std::string_view kLine = "Line";

}  // namespace valley::widget_name
