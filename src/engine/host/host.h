#pragma once

#include "engine/host/gl_window.h"

namespace valley {

class Engine;

// Plays a game in a window until the window is closed or the game quits. F11 switches to and from full
// screen.
void PlayInWindow(Engine& engine, const WindowOptions& options);

}  // namespace valley
