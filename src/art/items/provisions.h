#pragma once

#include "engine/base/mesh.h"

// Food, drink and mushrooms. Each stands on the origin.
namespace valley::art {

MeshRef MeatMesh();
MeshRef RoastedMeatMesh();
MeshRef BeerMesh();
MeshRef BreadMesh();
MeshRef MeatPieMesh();
MeshRef EggMesh();
MeshRef OmeletteMesh();

MeshRef DivivuMushroomMesh();
MeshRef HellMushroomMesh();
MeshRef ArtelisMushroomMesh();

}  // namespace valley::art
