#pragma once

namespace valley {

class Engine;

// Gives the engine the game's scenes and the order of its scripts, and opens the first scene.
void StartGame(Engine& engine);

}  // namespace valley
