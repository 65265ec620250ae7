#pragma once

#include "engine/base/mesh.h"

// A shield's handle is at the origin and its face upright towards -z, so that one who looks along +z sees it.
// Each mesh bears its item's name.
namespace valley::art {

MeshRef CheapShield();
MeshRef MilitiaShield();

}  // namespace valley::art
