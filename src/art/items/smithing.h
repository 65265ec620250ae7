#pragma once

#include <vector>

#include "art/kit/mesh_builder.h"

// What the weapons and the shields are both made with.
namespace valley::art {

inline constexpr float kGripRadius = 0.016f;

// A strap wound round the y axis.
Shape Wrap(MeshBuilder& b, float from, float to, Color color, float radius = kGripRadius);
// A figure that is the same to the left and right, from its right half.
Shape Symmetric(MeshBuilder& b, std::vector<Vec2> half, float thickness, Color color);

}  // namespace valley::art
