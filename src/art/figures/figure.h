#pragma once

#include "art/figures/look.h"
#include "engine/render/mesh_renderer.h"

namespace valley::art {

// A person, about 1.8 tall and facing +z. What it does not carry has no levels.
struct Figure {
  Model body;  // jointed
  // Each of these is modelled around the joint that carries it.
  Model weapon, shield, arrow;
};

Figure MakeFigure(const Look& look);
// The figure with all that it carries, as one still mesh.
MeshRef MakeStatue(const Look& look);
// The same figure dressed as its look has it, but with only an item's own mesh in its right hand. A weapon
// has its grip at the origin and its length along +y; anything else is held up to be seen.
enum class Holding { Wielded, Shown };
MeshRef MakeStatue(const Look& look, const Mesh& held, Holding holding);

}  // namespace valley::art
