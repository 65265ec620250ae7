#include "engine/physics/physics.h"

namespace valley {

Physics::Physics() = default;
Physics::~Physics() = default;
void Physics::Step(float) {}

}  // namespace valley
