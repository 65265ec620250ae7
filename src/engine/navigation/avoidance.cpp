/*
 * Steers one walker round its neighbours on the flat map. LookAround rebuilds the obstacle list
 * for a step, and both the course that Veer picks and the trimming in KeepApart work from that
 * list. NoteHeadway closes the step: lasting poor headway starts a spell of squeezing, during
 * which LookAround leaves the list empty. The side last taken, the delay and the squeeze carry
 * over from step to step.
 */
#include "engine/navigation/avoidance.h"

#include <algorithm>
#include <cmath>

namespace valley {
namespace {

constexpr float kSightRange = 5;
constexpr float kSameFloor = 2;
constexpr float kHorizon = 1;        // seconds
constexpr float kElbowRoom = 0.1f;   // aimed for, beyond touching
constexpr float kTakenGoal = 0.3f;   // someone who stands so near a goal leaves no room on it
constexpr float kWaitingGap = 0.3f;  // left before them
constexpr float kPartingRate = 4;    // overlaps shrink by this share a second

constexpr int kVeerSteps = 10;
constexpr float kVeerStep = glm::radians(10.f);
constexpr float kWallProbe = 0.7f;
// What a course costs, in steps of veering.
constexpr float kSideChangeCost = 2.5f;
constexpr float kWallCost = 20;
constexpr float kLateCollisionCost = 4;
constexpr float kInstantCollisionCost = 18;

constexpr float kPoorHeadway = 0.4f;
constexpr float kPatience = 0.4f;
constexpr float kSqueezeSeconds = 1;

Vec2 TurnedRight(Vec2 v, float radians) {
  return v * std::cos(radians) + Vec2(v.y, -v.x) * std::sin(radians);
}

// When a point that leaves the origin comes within `radius` of `center`, or gets deeper in.
float TimeToReach(Vec2 center, float radius, Vec2 velocity) {
  const float closing = glm::dot(center, velocity);
  // One who moves away never counts as arriving, even from inside the circle, so leaving an
  // overlap costs nothing.
  if (closing <= 0) return kInfinity;
  const float outside = glm::dot(center, center) - radius * radius;
  if (outside <= 0) return 0;
  // The earlier root of a quadratic. A centre 3 ahead, a radius of 1 and a speed of 1 give closing
  // 3, outside 8 and discriminant 1, hence 8 / (3 + 1) = 2 seconds.
  const float discriminant = closing * closing - glm::dot(velocity, velocity) * outside;
  return discriminant > 0 ? outside / (closing + std::sqrt(discriminant)) : kInfinity;
}

}  // namespace

void Avoidance::LookAround(const Neighbor& self, std::span<const Neighbor> crowd, Vec3 goal) {
  obstacles_.clear();
  mustWait_ = false;
  if (self.radius <= 0) return;
  for (const Neighbor& other : crowd) {
    const Vec2 offset = Flat(other.position - self.position);
    if (glm::dot(offset, offset) > kSightRange * kSightRange || other.walker == self.walker ||
        std::abs(other.position.y - self.position.y) > kSameFloor)
      continue;
    float spacing = self.radius + other.radius;
    if (other.velocity == Vec2(0)) {
      // Standing 0.5 from the goal, someone with whom the spacing would be 0.8 gets only 0.4. With
      // the elbow room that Danger adds, the goal lies just on the rim.
      const float fromGoal = glm::distance(Flat(other.position), Flat(goal));
      if (fromGoal < kTakenGoal) {
        mustWait_ |= glm::length(offset) < spacing + kWaitingGap;
        continue;
      }
      // Better to stand close than never to arrive.
      spacing = std::min(spacing, fromGoal - kElbowRoom);
    }
    if (squeeze_ <= 0) obstacles_.push_back({offset, other.velocity, spacing});
  }
}

float Avoidance::Danger(Vec2 velocity, float horizon) const {
  float soonest = kInfinity;
  for (const Obstacle& obstacle : obstacles_) {
    soonest = std::min(
        soonest, TimeToReach(obstacle.offset, obstacle.spacing + kElbowRoom, velocity - obstacle.velocity));
  }
  // A collision at once costs 18, one halfway to the horizon 11, and one at or past it nothing.
  return soonest < horizon ? glm::mix(kInstantCollisionCost, kLateCollisionCost, soonest / horizon) : 0;
}

Vec2 Avoidance::Veer(Vec2 wish, float remaining, const NavQuery& query, const NavPoint& here) {
  const float speed = glm::length(wish);
  // The wish must not be zero, since its length divides here. Collisions beyond the end of the way
  // are left out.
  const float horizon = std::min(kHorizon, remaining / speed);
  const float lastSide = side_;
  Vec2 best = wish;
  float leastCost = Danger(wish, horizon);
  // A course costs at least its steps, so the search stops once turning further cannot win. A
  // clear wish costs 0 and skips the loop.
  for (int step = 1; step <= kVeerSteps && step < leastCost; ++step) {
    for (const float side : {lastSide, -lastSide}) {
      const Vec2 course = TurnedRight(wish, side * step * kVeerStep);
      float cost = step + (side == lastSide ? 0 : kSideChangeCost) + Danger(course, horizon);
      // The wall probe runs only for a course that would otherwise win.
      if (cost < leastCost && !query.IsClear(here, course * (kWallProbe / speed))) cost += kWallCost;
      if (cost >= leastCost) continue;
      leastCost = cost;
      best = course;
      side_ = side;
    }
  }
  return best;
}

Vec2 Avoidance::KeepApart(Vec2 velocity) const {
  for (const Obstacle& obstacle : obstacles_) {
    const float distance = glm::length(obstacle.offset);
    if (distance >= obstacle.spacing || distance == 0) continue;
    const Vec2 towards = obstacle.offset / distance;
    // Negative when they overlap: 0.1 too deep into someone who stands gives -0.4, so the walker
    // backs off at that speed.
    const float allowed =
        std::max(0.f, glm::dot(obstacle.velocity, towards)) - (obstacle.spacing - distance) * kPartingRate;
    velocity -= towards * std::max(0.f, glm::dot(velocity, towards) - allowed);
  }
  return velocity;
}

void Avoidance::NoteHeadway(float share, float seconds) {
  squeeze_ = std::max(0.f, squeeze_ - seconds);
  // With no headway this grows by 0.4 a second, so patience ends after about one second. Full
  // headway takes off 0.6 a second.
  delay_ = obstacles_.empty() ? 0 : std::max(0.f, delay_ + (kPoorHeadway - std::max(share, 0.f)) * seconds);
  if (delay_ > kPatience) squeeze_ = kSqueezeSeconds;
}

}  // namespace valley
