#pragma once

#include <string_view>

// Scene objects that rules in several places find by name.
namespace valley::object_name {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kExtraPlayerSounds = "ExtraPlayerSounds";
inline constexpr std::string_view kCanvas = "Canvas";
inline constexpr std::string_view kDeathCanvas = "Canvas2";
inline constexpr std::string_view kPlayerHelmet = "PlayerHelmet";  // under the camera, showing what he wears

// What a figure carries under its root, by its way of fighting.
inline constexpr std::string_view kWeapon = "Weapon";
inline constexpr std::string_view kArrow = "Arrow";    // nocked, and shown only while the bow is drawn
inline constexpr std::string_view kShield = "Shield";  // the collider that takes arrows on the shield
inline constexpr std::string_view kSpawnFinger = "SpawnFinger";  // where a mage's fireball appears
inline constexpr std::string_view kRayStart = "RayStart";        // whence a shooter looks for a clear line
inline constexpr std::string_view kExtraSoundsMage = "ExtraSoundsMage";

// The crosshair names crates and rabbits as they are named.
inline constexpr std::string_view kCrate = "Crate";
inline constexpr std::string_view kRabbit = "Rabbit";
inline constexpr std::string_view kSky = "Sky";  // which holds the clouds

inline constexpr std::string_view kGuardDialogs = "GuardDialogs";
inline constexpr std::string_view kSimplePeopleDialogs = "SimplePeopleDialogs";
inline constexpr std::string_view kRepublicanDialogs = "RepublicanDialogs";
inline constexpr std::string_view kRoyalistDialogs = "RoyalistDialogs";
inline constexpr std::string_view kBanditDialogs = "BanditDialogs";

inline constexpr std::string_view kVillageMerchant = "Village Merchant";
inline constexpr std::string_view kBanditMerchant = "Bandit Merchant";
inline constexpr std::string_view kHunter = "Hunter";
inline constexpr std::string_view kSolovey = "Solovey";
inline constexpr std::string_view kBob = "Bob";
inline constexpr std::string_view kSoloveyBandit = "SoloveyBandit";
inline constexpr std::string_view kPrisonGuard = "Village prison guard";
inline constexpr std::string_view kHeadOfGuard = "HeadOfGuard";
inline constexpr std::string_view kHeadOfHunters = "HeadOfHunters";
inline constexpr std::string_view kVillageHead = "VillageHead";
inline constexpr std::string_view kLibrarian = "Librarian";
inline constexpr std::string_view kPriest = "Priest";
inline constexpr std::string_view kHeadOfRepublicans = "HeadOfRepublican";
inline constexpr std::string_view kHeadOfRoyalists = "HeadOfRoyalists";
inline constexpr std::string_view kStrangeRoyalist = "StrangeRoyalist";
inline constexpr std::string_view kPatrolRoyalist1 = "PatrolRoyalist1";
inline constexpr std::string_view kPatrolRoyalist2 = "PatrolRoyalist2";
inline constexpr std::string_view kCryptMage = "UndeadMage (1)";

}  // namespace valley::object_name
