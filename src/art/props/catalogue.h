#pragma once

#include <vector>

#include "art/kit/prop.h"

namespace valley::art {

// Every kind of prop that content/places can name.
std::vector<PropKind> AllPropKinds();

}  // namespace valley::art
