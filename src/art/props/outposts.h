#pragma once

#include <vector>

#include "art/kit/prop.h"

// What stands outside the village, by theme.
namespace valley::art {

// The tents, banners and defences of the two armies.
std::vector<PropKind> ArmyCampKinds();
std::vector<PropKind> BanditCampKinds();
std::vector<PropKind> TempleKinds();
std::vector<PropKind> WatchtowerKinds();
// Wagons, shrines and old stones along the roads.
std::vector<PropKind> WaysideKinds();
// The barrow, its door and the vaults behind it.
std::vector<PropKind> CryptKinds();
std::vector<PropKind> CryptFurnishingKinds();

}  // namespace valley::art
