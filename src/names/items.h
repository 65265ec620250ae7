/*
 * Holds item keys as compile-time text, grouped into arms, spells, food, potions and papers. A key
 * is used to fetch an item's template from the Inventory, as AddMissiles does with kArrow, so its
 * spelling, capitals and spaces have to agree with the catalogue. The craft windows also print
 * item keys as captions, so a key can be text that the player reads.
 */
#pragma once

#include <string_view>

// The keys of the items that rules ask for. The whole catalogue is content/items.toml.
namespace valley::item_key {

inline constexpr std::string_view kDagger = "Dagger";
inline constexpr std::string_view kWaraxe = "Waraxe";
inline constexpr std::string_view kArtelitSword = "Artelit sword";
// object_name::kArrow has the same text but names a scene object; this one is the key of an item.
inline constexpr std::string_view kArrow = "Arrow";
inline constexpr std::string_view kMilitiaShield = "Militia shield";
inline constexpr std::string_view kCheapShield = "Cheap shield";

inline constexpr std::string_view kFireball = "Fireball";
inline constexpr std::string_view kStormSpell = "Storm spell";
inline constexpr std::string_view kHealthRecover = "Health recover";
inline constexpr std::string_view kStaminaRecover = "Stamina recover";
inline constexpr std::string_view kSummonMelee = "Summon melee";
inline constexpr std::string_view kSummonArcher = "Summon archer";

inline constexpr std::string_view kMeat = "Meat";
inline constexpr std::string_view kBread = "Bread";
inline constexpr std::string_view kEgg = "Egg";
inline constexpr std::string_view kOmelette = "Omelette";
inline constexpr std::string_view kHellMushroom = "Hell mushroom";
inline constexpr std::string_view kDivivuMushroom = "Divivu mushroom";
inline constexpr std::string_view kArtelisMushroom = "Artelis mushroom";

inline constexpr std::string_view kBerserkPotion = "Berserk potion";
inline constexpr std::string_view kPaladinPotion = "Paladin potion";
inline constexpr std::string_view kRobberPotion = "Robber potion";
inline constexpr std::string_view kBreakerPotion = "Breaker potion";
inline constexpr std::string_view kWarriorPotion = "Warrior potion";
inline constexpr std::string_view kArchimagePotion = "Archimage potion";
inline constexpr std::string_view kRunnerPotion = "Runner potion";

inline constexpr std::string_view kRoyalistsOrders = "Royalists orders";
// The apostrophe is part of this key, while the royalists' key above has none.
inline constexpr std::string_view kRepublicansOrders = "Republican's orders";
inline constexpr std::string_view kOldBook = "Old book";
inline constexpr std::string_view kDragonScroll = "Dragon scroll";

}  // namespace valley::item_key
