#pragma once

#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

namespace valley {

class AgentWalker;

// Walks its object to a destination, round obstacles and other agents, facing the way it goes and standing on
// the real ground. It brakes into its goal: some frame sees a remaining distance between 0.01 and 0.2, and it
// comes to rest within 0.1. Disabled, it leaves the object alone; enabling it or moving the object re-seats
// it on the mesh. With no mesh near, it stands. Those who walk give way: one who stands is never pushed.
class NavAgent final : public Component {
 public:
  float speed = 3.5f;
  float acceleration = 12;
  float turnSpeed = 540;  // degrees a second
  float radius = 0.4f;    // at 0 the others walk through it
  bool stopped = false;   // stands still but keeps its destination

  NavAgent();
  NavAgent(const NavAgent& other);
  ~NavAgent() override;

  // Reads back exactly as it was set; until then, the object's position.
  Vec3 Destination() const;
  // Setting the same destination again costs nothing.
  void SetDestination(Vec3 destination);
  // Along the path, to where it ends; up to date as soon as the destination is set. With a destination
  // it never falls below 0.01, so that even a trip of no length is seen to end.
  float RemainingDistance() const;
  Vec3 Velocity() const;
  Path FindPath(Vec3 to) const;

 private:
  friend class Navigation;

  void OnDisabled() override;
  // Seated where the object is now; none while the agent is not live or has no mesh under it.
  AgentWalker* SeatedWalker() const;

  std::optional<Vec3> destination_;
  mutable NotCopied<std::unique_ptr<AgentWalker>> walker_;
};

}  // namespace valley
