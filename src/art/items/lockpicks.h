#pragma once

#include "engine/base/mesh.h"

// Flat in the x-y plane, with their points towards +y.
namespace valley::art {

MeshRef OneOffLockpickMesh();
MeshRef ProfessionalLockpickMesh();

}  // namespace valley::art
