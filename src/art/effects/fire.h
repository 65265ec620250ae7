#pragma once

#include "engine/render/particle_emitter.h"

namespace valley::art {

// Size 1 is a camp fire, 0.3 a torch, 0.06 a candle.
ParticleStyle FlameStyle(float size);
ParticleStyle ChimneySmokeStyle();

}  // namespace valley::art
