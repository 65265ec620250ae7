#pragma once

#include "art/land/land.h"

namespace valley {

class Scene;

// It never changes once made, so any number of scenes can share one.
using Landscape = art::Land;

// From content/land.toml.
Landscape MakeLandscape();

// Adds the ground and all that grows on it, the bounds of the world, the "Sun", the air and the "Sky".
void AddLandscape(Scene& scene, const Landscape& landscape);

}  // namespace valley
