#pragma once

#include <optional>
#include <span>

#include "engine/navigation/avoidance.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/route.h"

namespace valley {

// What a live agent has while there is a mesh: its seat, its way and its pace.
class AgentWalker {
 public:
  AgentWalker(const NavAgent& agent, NavQuery& query) : agent_(agent), query_(query), route_(query) {}

  // Takes a new seat if something else has moved the object. False when there is no mesh near it.
  bool FollowObject();
  Neighbor AsNeighbor() const { return {this, position_, Flat(velocity_), agent_.radius}; }
  Vec3 Velocity() const { return velocity_; }
  float DistanceTo(Vec3 destination);
  void Step(const std::optional<Vec3>& destination, std::span<const Neighbor> crowd, float seconds);

 private:
  void Walk(Vec3 destination, std::span<const Neighbor> crowd, float seconds);
  void Halt(float seconds);
  void Accelerate(Vec2 course, float topSpeed, float seconds);
  Vec2 Move(Vec2 velocity, float seconds);
  Quat Facing(float seconds) const;
  void PlaceObject(Quat rotation);
  Vec3 OnGround(Vec3 point) const;

  const NavAgent& agent_;
  NavQuery& query_;
  Route route_;
  Avoidance avoidance_;
  Vec3 position_{kInfinity};  // of the object, when last seen
  bool isSeated_ = false;
  bool isPlaced_ = false;  // the object stands on the seat
  std::optional<Vec3> arrivedAt_;
  Vec2 pace_{0};      // the velocity it strives with, whatever walls and others make of it
  Vec3 velocity_{0};  // over the last step
};

}  // namespace valley
