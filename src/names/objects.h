#pragma once

#include <string_view>

// Scene objects that rules in several places find by name.
namespace valley::object_name {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kExtraPlayerSounds = "ExtraPlayerSounds";
inline constexpr std::string_view kCanvas = "Canvas";
inline constexpr std::string_view kDeathCanvas = "Canvas2";

inline constexpr std::string_view kGuardDialogs = "GuardDialogs";
inline constexpr std::string_view kSimplePeopleDialogs = "SimplePeopleDialogs";
inline constexpr std::string_view kRepublicanDialogs = "RepublicanDialogs";
inline constexpr std::string_view kRoyalistDialogs = "RoyalistDialogs";

inline constexpr std::string_view kVillageMerchant = "Village Merchant";
inline constexpr std::string_view kBanditMerchant = "Bandit Merchant";
inline constexpr std::string_view kHunter = "Hunter";
inline constexpr std::string_view kSolovey = "Solovey";

}  // namespace valley::object_name
