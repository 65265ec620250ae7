#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace valley {

// Each particle goes from the start values to the end values over its life.
struct ParticleStyle {
  float rate = 20;         // a second
  float life = 1;          // seconds
  Vec3 spawnBox{0};        // half extents around the object
  Vec3 velocity{0, 1, 0};  // in the object's space
  float scatter = 0.2f;    // extra speed in a random direction
  Vec3 acceleration{0};
  float startSize = 0.3f, endSize = 0.1f;
  Color startColor = kWhite, endColor = kClear;
  bool glows = true;  // adds light, as fire does; smoke covers instead
  float visibleUpTo = 90;
};

// Soft specks that are left behind in the world as the object moves. They are only for the eye.
class ParticleEmitter final : public Component {
 public:
  explicit ParticleEmitter(const ParticleStyle& look) : style(look) {}

  ParticleStyle style;
};

void StepParticles(Scene& scene, float seconds);

}  // namespace valley
