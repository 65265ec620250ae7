#pragma once

#include <span>
#include <vector>

#include "engine/navigation/route.h"

namespace valley {

class AgentWalker;

// An agent as the others see it at the start of a step.
struct Neighbor {
  const AgentWalker* walker;
  Vec3 position;
  Vec2 velocity;
  float radius;
};

// How one walker keeps clear of the others. It veers rather than slows, and where there is no way round for
// some time, as in a doorway, it squeezes through.
class Avoidance {
 public:
  // Begins a step: picks out those of the crowd who may get in the way.
  void LookAround(const Neighbor& self, std::span<const Neighbor> crowd, Vec3 goal);
  // Someone stands on the goal, and the walker has come up to them.
  bool MustWait() const { return mustWait_; }
  // The wished velocity, turned as little as will miss everybody on the `remaining` way.
  Vec2 Veer(Vec2 wish, float remaining, const NavQuery& query, const NavPoint& here);
  // The velocity without what would take the walker into someone it touches.
  Vec2 KeepApart(Vec2 velocity) const;
  // Ends a step, in which the walker made `share` of the headway that it wished for.
  void NoteHeadway(float share, float seconds);

 private:
  struct Obstacle {
    Vec2 offset;
    Vec2 velocity;
    float spacing;  // to keep between the centres
  };

  float Danger(Vec2 velocity, float horizon) const;

  std::vector<Obstacle> obstacles_;
  bool mustWait_ = false;
  float side_ = 1;     // to which it last veered: 1 right, -1 left
  float delay_ = 0;    // seconds lost to the others of late
  float squeeze_ = 0;  // seconds for which it still ignores them
};

}  // namespace valley
