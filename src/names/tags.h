#pragma once

#include "engine/scene/scene_object.h"

namespace valley::tag {

// The sides, on a character's root object.
inline constexpr Tag kPlayer{"Player"};
inline constexpr Tag kSummoned{"Summoned"};
inline constexpr Tag kVillageGuard{"VillageGuard"};
inline constexpr Tag kCivilian{"Civilian"};
inline constexpr Tag kSimplePeople{"SimplePeople"};
inline constexpr Tag kBandit{"Bandit"};
inline constexpr Tag kUndead{"Undead"};
inline constexpr Tag kRoyalist{"Royalist"};
inline constexpr Tag kRepublican{"Republican"};
inline constexpr Tag kNeutral{"Neutral"};

// Things.
inline constexpr Tag kItem{"Item"};
inline constexpr Tag kBook{"Book"};
inline constexpr Tag kCrate{"Crate"};
inline constexpr Tag kFire{"Fire"};
inline constexpr Tag kAlchemy{"Alchemy"};
inline constexpr Tag kSolid{"Solid"};         // arrows glance off it
inline constexpr Tag kCantPass{"Can'tPass"};  // pushes the player back
inline constexpr Tag kRayStart{"RayStart"};   // sinks and rises as the player crouches

// What content may give to something that stands in the valley.
inline constexpr Tag kInWorld[] = {kVillageGuard, kCivilian,   kSimplePeople, kBandit, kUndead,
                                   kRoyalist,     kRepublican, kNeutral,      kItem,   kBook,
                                   kCrate,        kFire,       kAlchemy,      kSolid};

// Slots of the shop.
inline constexpr Tag kShopIcon{"ShopIcon"};
inline constexpr Tag kFreeShopIcon{"FreeShopIcon"};

}  // namespace valley::tag
