#pragma once

#include "engine/base/mesh.h"

// Bottles stand on the origin with their labels towards +z.
namespace valley::art {

// What restores is told by its colour, and how much by its bottle.
MeshRef VialMesh(Color liquid);
MeshRef FlaskMesh(Color liquid);
MeshRef CarboyMesh(Color liquid);

MeshRef BerserkPotionMesh();
MeshRef PaladinPotionMesh();
MeshRef RobberPotionMesh();
MeshRef BreakerPotionMesh();
MeshRef WarriorPotionMesh();
MeshRef ArchimagePotionMesh();
MeshRef RunnerPotionMesh();

MeshRef WineMesh();

}  // namespace valley::art
