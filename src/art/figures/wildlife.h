#pragma once

#include <cstdint>

#include "engine/animation/rig.h"
#include "engine/render/mesh_renderer.h"

namespace valley::art {

// An animal, facing +z.
struct Creature {
  Model model;
  RigRef rig;
};

// About 0.55 long and, with its ears, as tall.
Creature MakeRabbit();
// About 2 from wing tip to wing tip, so that it is seen from the ground.
Creature MakeBird();
// About 55 long, with a flat underside.
MeshRef MakeCloud(uint64_t seed);

}  // namespace valley::art
