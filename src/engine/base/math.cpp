/*
 * Converts between Euler angles, quaternions and matrices, and measures and moves vectors without
 * dividing by zero. Directions pass through `Normalized`, which turns a vector too short to have a
 * direction into exact zero, so callers can test for that.
 */
#include "engine/base/math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace valley {
namespace {

constexpr float kTiny = 1e-12f;

float Wrap360(float degrees) {
  constexpr float kRoundingNoise = 1e-4f;
  // Without this, -0.00001 + 360 would round to 360 itself, outside [0, 360).
  if (std::abs(degrees) < kRoundingNoise) return 0;
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Quat AroundAxis(Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
         glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  const float level = glm::length(Flat(forward));
  Vec3 angles{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
  // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
  if (level < 1e-4f) angles = {angles.x, std::atan2(-right.z, right.x), 0};
  angles = glm::degrees(angles);
  return {Wrap360(angles.x), Wrap360(angles.y), Wrap360(angles.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return kNoRotation;
  Vec3 right = Normalized(glm::cross(up, forward));
  // `up` is zero or parallel to `forward`, so another axis stands in, chosen by steepness so that
  // it cannot be parallel too.
  if (right == Vec3(0)) right = Normalized(glm::cross(std::abs(forward.y) > 0.5f ? kForward : kUp, forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) {
  return glm::normalize(glm::slerp(from, to, glm::clamp(t, 0.f, 1.f)));
}

Vec3 Normalized(Vec3 v) {
  const float squared = glm::dot(v, v);
  return squared > kTiny ? v / std::sqrt(squared) : Vec3(0);
}

float AngleBetween(Vec3 a, Vec3 b) {
  if (glm::dot(a, a) <= kTiny || glm::dot(b, b) <= kTiny) return 0;
  // Needs no unit vectors, and stays accurate near 0 and 180, where an arc cosine loses digits.
  return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

// From 350 to 10 the difference is -340, which becomes 20.
float AngleDelta(float from, float to) { return std::remainder(to - from, 360.f); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

Mat4 Transform::Matrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // The centre of an empty box would be infinity minus infinity, not a number.
  if (IsEmpty()) return {};
  const Vec3 center = matrix * Vec4(Center(), 1);
  Vec3 reach{0};
  // Absolute values make every half-size push outwards: a 2 by 2 square turned by 45 degrees
  // reaches 0.71 + 0.71 = 1.41 each way.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * Size()[axis] * 0.5f;
  return {center - reach, center + reach};
}

}  // namespace valley
