#pragma once

#include "engine/base/mesh.h"

// Jointed meshes for the arms' skeleton.
namespace valley::art::hands {

enum class Hero { Robber, Paladin, Mage };
// What covers the arms from the wrist up: the hero's own clothes, or the sleeves of a body armor.
enum class Sleeves { Own, Militia, Iron, Cavalry, Soldier };

// His own hands, but in the plate of a soldier's armor, which has gauntlets.
MeshRef HeroArms(Hero hero, Sleeves sleeves);

// The same bow, with limbs that bend and a string that can be drawn.
MeshRef JointedBow(const Mesh& bow);

}  // namespace valley::art::hands
