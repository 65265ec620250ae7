#pragma once

#include "engine/base/mesh.h"

// Each piece stands on the origin and faces +z. From the humblest up: militia, iron, cavalry, soldier.
namespace valley::art {

MeshRef MilitiaHelmetMesh();
MeshRef IronHelmetMesh();
MeshRef CavalryHelmetMesh();
MeshRef SoldierHelmetMesh();

MeshRef MilitiaArmorMesh();
MeshRef IronArmorMesh();
MeshRef CavalryArmorMesh();
MeshRef SoldierArmorMesh();

}  // namespace valley::art
