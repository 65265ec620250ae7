#pragma once

#include "art/hands/pose.h"

namespace valley::art::hands {

// All of these have the same joints and states, and their events at the same shares of their clips, so that
// an animator can change between them at any moment.
RigRef MakeArmsRig(Wielding wielding, bool shield);

}  // namespace valley::art::hands
