#pragma once

namespace valley {

class Scene;

// The templates of the fireball and the storm, and what the arrow needs besides being an item. After the
// items and the player.
void AddMissiles(Scene& scene);
// Makes the fires burn and the crypt's doors lead somewhere.
void AddFiresAndPads(Scene& scene);

}  // namespace valley
