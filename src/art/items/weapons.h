#pragma once

#include "engine/base/mesh.h"

// Everything here has its grip at the origin and its length along +y, and shows its broad side to one who
// looks along +z. An axe bites and a bow shoots towards +x. Each mesh bears its item's name.
namespace valley::art {

MeshRef Dagger();
MeshRef MilitiaSword();
MeshRef IronSword();
MeshRef SoldierSword();
MeshRef ArtelitSword();
MeshRef Waraxe();

// These leave room for a second hand below the grip.
MeshRef BigMilitiaSword();
MeshRef BigIronSword();
MeshRef BigSoldierSword();
MeshRef BigWaraxe();

// Every bow's string runs this far behind its grip, and has corners at y = 0 by which it can be drawn.
inline constexpr float kBowBrace = 0.15f;
MeshRef Bow();
MeshRef MilitiaBow();
MeshRef ProfessionalBow();

// The arrow alone points along +z, from its middle.
inline constexpr float kArrowLength = 0.76f;
MeshRef ArrowMesh();

}  // namespace valley::art
