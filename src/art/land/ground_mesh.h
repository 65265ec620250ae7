#pragma once

#include <vector>

#include "art/land/ground_paint.h"
#include "engine/render/scenery.h"

namespace valley::art {

// The ground in square chunks. All but the furthest level of detail have exactly the height field's surface.
std::vector<Scenery::Piece> MakeGroundChunks(const Terrain& terrain, const GroundPaint& paint);

// The ranges beyond the ground, which are only there to be seen.
std::vector<Scenery::Piece> MakeFarMountains(const Terrain& terrain, const GroundPaint& paint);

}  // namespace valley::art
