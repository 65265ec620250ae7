#pragma once

#include <vector>

#include "art/kit/prop.h"

namespace valley::art {

// The chest that holds loot; its lock is at the front.
Prop Chest(bool locked);

// Stores, furniture and fires that are found wherever people live.
std::vector<PropKind> EverydayKinds();

}  // namespace valley::art
