#pragma once

#include "engine/base/mesh.h"

// Jointed meshes for the arms' skeleton.
namespace valley::art::hands {

MeshRef RobberArms();
MeshRef PaladinArms();
MeshRef MageArms();

// The same bow, with limbs that bend and a string that can be drawn.
MeshRef JointedBow(const Mesh& bow);

}  // namespace valley::art::hands
