#pragma once

#include <vector>

#include "art/land/terrain.h"

namespace valley::art {

// Everything that grows or lies on the land, the plan's own plants included. Each spot has its own random
// numbers, so a change to the plan leaves the rest of the valley as it was.
std::vector<Plant> ScatterPlants(const Terrain& terrain);

}  // namespace valley::art
