#pragma once

#include <SDL_events.h>

#include <optional>

#include "engine/host/input.h"

namespace valley {

// The engine's form of a window event, if it is input. `picture` is the window's size in pixels and
// `pixelsPerPoint` how many of those make one of the window system's units.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, PixelSize picture, float pixelsPerPoint);

}  // namespace valley
