#pragma once

#include <vector>

#include "art/land/ground_paint.h"
#include "engine/render/scenery.h"

namespace valley::art {

// The ground in square chunks. Every level of detail has exactly the height field's surface, so no cracks open
// between them; the near one only has more corners to carry colour and the edges of roads.
std::vector<Scenery::Piece> MakeGroundChunks(const Terrain& terrain, const GroundPaint& paint);

// The ranges beyond the ground, which are only there to be seen.
std::vector<Scenery::Piece> MakeFarMountains(const Terrain& terrain, const GroundPaint& paint);

}  // namespace valley::art
