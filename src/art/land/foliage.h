#pragma once

#include <vector>

#include "art/kit/mesh_builder.h"

// Parts that trees and undergrowth share.
namespace valley::art {

// Skins rings as Loft does, but leaves both ends open: they are in the ground or among leaves.
Shape Sleeve(MeshBuilder& b, const std::vector<std::vector<Vec3>>& rings, Color color);
// Joins every edge of a ring to a tip above it.
Shape Spire(MeshBuilder& b, const std::vector<Vec3>& ring, Vec3 tip, Color color);
// Paints leaves cool and dark at `bottom`, and warm and light at `top`, with some light coming through.
Shape Sunlit(Shape leaves, float bottom, float top);

}  // namespace valley::art
