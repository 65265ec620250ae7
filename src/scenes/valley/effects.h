#pragma once

#include "art/effects/magic.h"
#include "engine/render/mesh_renderer.h"

namespace valley {

class SceneObject;

// Gives `object` a child of that name which shows the effect while it is active, and returns the child. An
// effect in the player's hand needs a material that is `inHand`.
SceneObject& AddEffect(SceneObject& object, std::string name, const art::Effect& effect,
                       Material material = {});

}  // namespace valley
