/*
 * Moves an agent's object along a route on the navigation mesh, one step at a time. FollowObject()
 * comes first, since it seats the route where the object stands; Step() then walks towards the
 * destination or brakes. Walking steers pace_, lets the mesh limit the resulting move, and puts
 * the object on the ground below the new place. position_ remembers where the object was left,
 * which is how a move made by something else is noticed.
 */
#include "engine/navigation/agent_walker.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/bake_geometry.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace valley {
namespace {

constexpr float kUnmoved = 0.001f;
constexpr float kTeleport = 1;         // a longer move ends the stride
constexpr float kArrived = 0.04f;      // from the end of the route
constexpr float kGrip = 4;             // feet shed unwanted speed so many times faster than they gain speed
constexpr float kTurningSpeed = 0.3f;  // any slower is not really going anywhere
constexpr float kTurningDistance = 0.15f;
constexpr float kSkin = 0.01f;

Vec2 Shortened(Vec2 v, float by) {
  const float length = glm::length(v);
  // Too short a vector becomes exactly zero, which avoids dividing by zero or turning it round,
  // and lets Halt() compare with zero.
  return length > by ? v * (1 - by / length) : Vec2(0);
}

}  // namespace

bool AgentWalker::FollowObject() {
  const Vec3 position = agent_.Position();
  const float moved = Distance(position, position_);
  // position_ is not updated here, so small moves add up until they count.
  if (moved < kUnmoved) return isSeated_;

  const std::optional<NavPoint> seat = query_.Seat(position);
  if (seat) route_.StartAt(*seat);
  // A short push keeps the stride; a long jump or the loss of the mesh ends it.
  if (!seat || moved > kTeleport) pace_ = velocity_ = Vec3(0);
  position_ = position;
  isSeated_ = seat.has_value();
  isPlaced_ = false;
  // So that an agent pushed off its goal walks back to it.
  arrivedAt_.reset();
  return isSeated_;
}

float AgentWalker::DistanceTo(Vec3 destination) {
  // This redirects the route shared with Walk(), which leads it to its own destination again at
  // every step.
  route_.LeadTo(destination);
  return route_.Length();
}

void AgentWalker::Step(const std::optional<Vec3>& destination, std::span<const Neighbor> crowd,
                       float seconds) {
  if (!isPlaced_) PlaceObject(agent_.Object().Rotation());
  velocity_ = Vec3(0);
  if (!destination || agent_.stopped || agent_.speed <= 0) {
    Halt(seconds);
  } else if (destination != arrivedAt_) {
    Walk(*destination, crowd, seconds);
  }
}

void AgentWalker::Walk(Vec3 destination, std::span<const Neighbor> crowd, float seconds) {
  arrivedAt_.reset();
  route_.LeadTo(destination);
  const auto [direction, remaining] = route_.LookAhead();
  if (remaining <= kArrived) {
    arrivedAt_ = destination;
    pace_ = Vec2(0);
    return;
  }
  avoidance_.LookAround(AsNeighbor(), crowd, route_.End());
  if (avoidance_.MustWait()) return Halt(seconds);

  // It aims to stop a little short, and so never steps over its goal.
  const float room = remaining - kArrived / 2;
  // The first term is the speed from which braking takes just the room left: with acceleration 2
  // and room 1 it is 2. The second keeps a single step from covering more than that room.
  const float brakingSpeed = std::min(std::sqrt(2 * agent_.acceleration * room), room / seconds);
  const float speed = std::min(agent_.speed, brakingSpeed);
  // Without acceleration there is no speed, and the code below divides by it.
  if (!(speed > 0)) return;
  Accelerate(avoidance_.Veer(direction * speed, remaining, query_, route_.Here()), brakingSpeed, seconds);

  const Vec2 moved = Move(avoidance_.KeepApart(pace_), seconds);
  // The share of the wanted speed made good along the route: 1 is full headway, 0 is none.
  avoidance_.NoteHeadway(glm::dot(moved, direction) / speed, seconds);
  const bool turns = glm::length(moved) > kTurningSpeed && remaining > kTurningDistance;
  PlaceObject(turns ? Facing(seconds) : agent_.Object().Rotation());
  velocity_ = {moved.x, 0, moved.y};
}

void AgentWalker::Halt(float seconds) {
  // With acceleration 8 and steps of 0.02 s, each step sheds 0.64, so a pace of 2 is gone at the
  // fourth.
  pace_ = Shortened(pace_, kGrip * agent_.acceleration * seconds);
  if (pace_ == Vec2(0)) return;
  const Vec2 moved = Move(pace_, seconds);
  PlaceObject(agent_.Object().Rotation());
  velocity_ = {moved.x, 0, moved.y};
}

// Splits the pace into a part along the course, which changes by at most `gain`, and the rest,
// which is shed faster. Backward motion belongs to the rest. The course must not be zero. topSpeed
// applies outside the clamp, so braking for the goal may exceed `gain`.
void AgentWalker::Accelerate(Vec2 course, float topSpeed, float seconds) {
  const float speed = glm::length(course), gain = agent_.acceleration * seconds;
  const Vec2 direction = course / speed;
  const float along = std::max(0.f, glm::dot(pace_, direction));
  const Vec2 drift = Shortened(pace_ - direction * along, kGrip * gain);
  pace_ = direction * std::min(topSpeed, std::clamp(speed, along - gain, along + gain)) + drift;
}

// Returns the velocity that the mesh allowed.
Vec2 AgentWalker::Move(Vec2 velocity, float seconds) {
  const Vec3 before = route_.Here().position;
  route_.Advance(velocity * seconds);
  return Flat(route_.Here().position - before) / seconds;
}

Quat AgentWalker::Facing(float seconds) const {
  const SceneObject& object = agent_.Object();
  const auto headingOf = [](Vec2 way) { return glm::degrees(std::atan2(way.x, way.y)); };
  // Degrees from +z towards +x. A turnSpeed of 360 allows 7.2 degrees in a step of 0.02 s.
  const float heading = headingOf(Flat(object.Forward())), most = agent_.turnSpeed * seconds;
  // Upright again, should a script have tilted it to look at something.
  return Yaw(heading + std::clamp(AngleDelta(heading, headingOf(pace_)), -most, most));
}

void AgentWalker::PlaceObject(Quat rotation) {
  // OnGround() still needs the old position_ and isPlaced_, so both change only afterwards.
  agent_.Object().Place(OnGround(route_.Here().position), rotation);
  position_ = agent_.Position();
  isPlaced_ = true;
}

// Casts rays downwards until one meets scenery, passing through other colliders; if none does, the
// point on the mesh itself serves.
Vec3 AgentWalker::OnGround(Vec3 point) const {
  const NavMeshSettings& settings = query_.Settings();
  // On rough slopes the height on the mesh can be well off, so the ray also spans that of the last footprint.
  const float lastHeight = isPlaced_ ? position_.y : point.y;
  const float lowest = std::min(point.y, lastHeight) - settings.agentHeight;
  for (float top = std::max(point.y, lastHeight) + settings.agentHeight / 2; top > lowest;) {
    const auto hit = agent_.GetScene().GetPhysics().Raycast(
        {{point.x, top, point.z}, -kUp},
        {.layers = settings.layers, .maxDistance = top - lowest, .hitTriggers = false});
    if (!hit) break;
    if (IsScenery(*hit->collider)) return {point.x, hit->point.y, point.z};
    // Starts again just below the thing that was hit, so that each round gets lower and the loop
    // ends.
    top = hit->point.y - kSkin;
  }
  return point;
}

}  // namespace valley
