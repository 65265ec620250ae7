#pragma once

#include <vector>

#include "art/effects/spell.h"
#include "engine/base/mesh.h"
#include "engine/render/particle_emitter.h"

namespace valley::art {

// Something that shines, around the origin.
struct Effect {
  struct Body {
    MeshRef mesh;
    Vec3 spin{0};  // along its axis, and as long as the degrees it turns in a second
  };

  std::vector<Body> bodies;
  std::vector<ParticleStyle> particles;
  Color lightColor;
  float lightRange = 0;
  float lightFlicker = 0;
};

// Missiles fly along +x.
Effect FireballEffect();
Effect StormEffect();

// What hovers over the palm while a spell is held ready. It is about 0.15 across.
Effect HeldSpellEffect(Spell spell);

}  // namespace valley::art
