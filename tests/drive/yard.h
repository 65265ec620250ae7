#pragma once

#include "engine/scene/script.h"

namespace valley {

// What the yard has seen.
struct YardLog {
  int bells = 0;
  std::vector<std::string> throughGate;
};

// A small scene with one of everything. "Walker" stands at the origin facing north and follows the sticks; a
// wall runs across at z = 6 and a slope rises to the east. "Bell" sends "Guard" round the wall through a
// trigger; "Menu" opens a window with "Close" over it all.
void StartYard(Engine& engine);

}  // namespace valley
