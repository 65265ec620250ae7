#include "engine/render/particle_emitter.h"

namespace valley {

void StepParticles(Scene&, float) {}

}  // namespace valley
