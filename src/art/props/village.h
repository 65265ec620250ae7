#pragma once

#include <vector>

#include "art/kit/prop.h"

// The props of the village and of the homesteads around it.
namespace valley::art {

// Houses, from the hall to the hunters' cabin.
std::vector<PropKind> DwellingKinds();
// What is seen from afar or steered by: the chapel, the mill, the well, the gates and the cage.
std::vector<PropKind> LandmarkKinds();
// Where people work and sell, and what they work with.
std::vector<PropKind> TradeKinds();
// What stands in streets, gardens, fields and the churchyard.
std::vector<PropKind> YardKinds();

}  // namespace valley::art
