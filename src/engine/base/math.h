#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

// Space is left-handed: x right (east), y up, z forward (north). One unit is a metre; angles are degrees.
namespace valley {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using PixelSize = glm::ivec2;

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

// Roll (z) is applied first, then pitch (x), then yaw (y). Yaw 90 faces +x; positive pitch looks down.
Quat FromEuler(Vec3 degrees);
// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
inline Quat Yaw(float degrees) { return FromEuler({0, degrees, 0}); }
Quat AroundAxis(Vec3 axis, float degrees);
// Turns +z onto `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// The shorter way round; `t` is clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);

// Zero stays zero.
Vec3 Normalized(Vec3 v);
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
// The (x, z) of a point: where it is on the map.
inline Vec2 Flat(Vec3 v) { return {v.x, v.z}; }
// In [0, 180]; 0 when either vector is zero.
float AngleBetween(Vec3 a, Vec3 b);
// The shorter turn from one heading to another, in [-180, 180].
float AngleDelta(float from, float to);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// Scales, then rotates, then moves.
struct Transform {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};

  Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
  Vec3 Undo(Vec3 point) const { return (glm::conjugate(rotation) * (point - position)) / scale; }
  Mat4 Matrix() const;
  // `inner` as seen from outside this transform. Scales multiply axis by axis: there is no shear.
  Transform operator*(const Transform& inner) const {
    return {Apply(inner.position), rotation * inner.rotation, scale * inner.scale};
  }
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // of any length
};

// An axis-aligned box, empty until something is added.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  Bounds Transformed(const Mat4& matrix) const;
};

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
  bool operator==(const Rect&) const = default;
};

}  // namespace valley
