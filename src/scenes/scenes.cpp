#include "scenes/scenes.h"

#include "engine/engine.h"

namespace valley {

void StartGame(Engine&) {}

}  // namespace valley
