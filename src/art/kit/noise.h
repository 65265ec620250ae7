#pragma once

#include "engine/base/math.h"

// Repeatable irregularity. Everything here gives values from -1 to 1.
namespace valley::art {

// Unrelated from point to point, but always the same for one point.
float Speckle(Vec3 point, int seed = 0);
// Smooth hills and hollows about one unit across.
float Noise(Vec2 point, int seed = 0);
// Noise with ever finer and fainter noise on top.
float LayeredNoise(Vec2 point, int layers, int seed = 0);

}  // namespace valley::art
