#pragma once

#include "engine/scene/scene_load.h"

namespace valley {

// The game itself: the valley, its people and things, the player and the whole interface.
void BuildMainScene(Scene& scene, const ReportProgress& report);

}  // namespace valley
