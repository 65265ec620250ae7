#pragma once

#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

namespace valley {

// Walks its object to a destination, round obstacles and other agents, facing the way it goes and standing on
// the real ground. It brakes into its goal: some frame sees a remaining distance between 0.01 and 0.2, and it
// comes to rest within 0.1. Disabled, it leaves the object alone; enabling it or moving the object re-seats
// it on the mesh.
class NavAgent final : public Component {
 public:
  float speed = 3.5f;
  float acceleration = 12;
  float turnSpeed = 540;  // degrees a second
  float radius = 0.4f;    // at 0 the others walk through it
  bool stopped = false;   // stands still but keeps its destination

  // Reads back exactly as it was set; until then, the object's position.
  Vec3 Destination() const;
  // Setting the same destination again costs nothing.
  void SetDestination(Vec3 destination);
  // Along the path, to where it ends; up to date as soon as the destination is set.
  float RemainingDistance() const;
  Vec3 Velocity() const;
  Path FindPath(Vec3 to) const;
};

}  // namespace valley
