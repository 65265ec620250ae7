#pragma once

#include <vector>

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
  bool glows = true;     // adds light, as fire does; smoke covers instead
  bool carried = false;  // the particles move with the object instead of being left behind
  float visibleUpTo = 90;
};

struct Particle {
  Vec3 position;
  float size;  // across
  Color color;
};

// Soft specks that are left behind in the world as the object moves. They are only for the eye. An emitter
// keeps no more than the path it took: its particles are worked out from that when they are drawn.
class ParticleEmitter final : public Component {
 public:
  explicit ParticleEmitter(const ParticleStyle& look) : style(look) {}

  ParticleStyle style;

  // The particles as they were `secondsAgo`, which is at most a frame.
  std::vector<Particle> Particles(float secondsAgo = 0) const;

 private:
  friend void StepParticles(Scene& scene, float seconds);

  struct Waypoint {
    double age;
    Vec3 position;
    Quat rotation;
  };
  struct History {
    double age = 0;
    bool hasMoved = false;
    std::vector<Waypoint> path;  // oldest first; a single waypoint while the emitter stands still
  };

  void OnDisabled() override { history_.value = {}; }
  void Step(float seconds);
  Waypoint WaypointAt(double age) const;

  NotCopied<History> history_;
};

void StepParticles(Scene& scene, float seconds);

}  // namespace valley
