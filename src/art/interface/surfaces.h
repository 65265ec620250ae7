#pragma once

#include "engine/ui/style.h"

namespace valley::art {

// What the interface is made of. Each stretches to any size.
struct Surfaces {
  Patch wood;       // a framed board with brass corners
  Patch parchment;  // a sheet with aged edges
  Patch plank;      // a button
  Patch card;       // a pale button, which takes tints well
  Patch recess;     // a hollow in the wood
  Patch ribbon;     // behind words that lie over the world
  Patch highlight;  // a bright frame around what is chosen
  Patch vignette;   // white towards the edges of the screen, clear in its middle
};

Surfaces MakeSurfaces();

}  // namespace valley::art
