#pragma once

namespace valley {

class Scene;

// A hit on the player trains the kind of body armor that he wears; light, when he wears none.
void PractiseArmor(Scene& scene);

}  // namespace valley
