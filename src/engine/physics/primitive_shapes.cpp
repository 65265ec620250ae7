/*
 * Boxes and capsules, a ball being a capsule without a straight part. Fit works out the size in
 * the world when the scale changes, and on each call the pose and then the bounds that depend on
 * it. Rays and nearest points are taken into the shape's own space, where it is centred and
 * unturned, and the results are turned back. The scale is already in the size, so the pose only
 * turns and moves.
 */
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <numbers>

#include "engine/physics/shape.h"

namespace valley {
namespace {

// The corners go around the quad in order, so both triangles face the same way.
void AppendQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, std::vector<Vec3>& corners) {
  corners.insert(corners.end(), {a, b, c, a, c, d});
}

// A shape that is worked with around its own centre, at its size in the world.
class PrimitiveShape : public Shape {
 protected:
  explicit PrimitiveShape(Vec3 center) : center_(center) {}

  void FitPose() { pose_ = ToBullet(place_.Apply(center_), place_.rotation); }
  Vec3 ToWorld(Vec3 point) const { return FromBullet(pose_ * ToBullet(point)); }
  Vec3 ToOwn(Vec3 point) const { return FromBullet(pose_.invXform(ToBullet(point))); }
  Ray ToOwn(const Ray& ray) const {
    // A vector times the basis is turned backwards. Its length stays the same, so distances along
    // the ray are the same in both spaces.
    return {ToOwn(ray.origin), FromBullet(ToBullet(ray.direction) * pose_.getBasis())};
  }
  Bounds BoundsOfBox(Vec3 half) const {
    const Vec3 middle = FromBullet(pose_.getOrigin());
    // A box with half sizes of 1, turned 45 degrees about y, reaches 1.41 along x and z and 1
    // along y.
    const Vec3 reach = FromBullet(pose_.getBasis().absolute() * ToBullet(half));
    return {middle - reach, middle + reach};
  }

 private:
  Vec3 center_;
};

class BoxShape final : public PrimitiveShape {
 public:
  BoxShape(Vec3 size, Vec3 center) : PrimitiveShape(center), size_(size) {}

  std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const override {
    const Ray own = ToOwn(ray);
    const Span span = Clip(own, {-kInfinity, maxDistance}, {-half_, half_});
    // The span is open towards the back, so a ray that starts inside enters at a negative distance
    // and misses. With half sizes of 1, a start at x = -3 heading along +x enters at 2, a start at
    // 0 enters at -1.
    if (span.IsEmpty() || span.from < 0) return std::nullopt;
    const Vec3 point = own.origin + own.direction * span.from;
    const Vec3 outside = glm::abs(point) - half_;
    // The face hit is on the axis where the point is least far inside, which holds up when
    // rounding puts it slightly off the face.
    const int axis = outside.x > std::max(outside.y, outside.z) ? 0 : outside.y > outside.z ? 1 : 2;
    Vec3 normal{0};
    normal[axis] = std::copysign(1.f, point[axis]);
    return SurfaceHit{span.from, place_.rotation * normal};
  }

  void AppendTriangles(const Bounds& region, std::vector<Vec3>& corners) const override {
    if (!Intersect(region, bounds_)) return;
    for (int axis = 0; axis < 3; ++axis) {
      for (const float side : {-1.f, 1.f}) {
        Vec3 out{0}, u{0}, v{0};
        out[axis] = side;
        // Flipping `u` along with `out` keeps the corners turning the same way seen from outside.
        // VisitPieces takes a triangle's front from that order.
        u[(axis + 1) % 3] = side;
        v[(axis + 2) % 3] = 1;
        const auto corner = [&](Vec3 offset) { return ToWorld((out + offset) * half_); };
        AppendQuad(corner(-u - v), corner(u - v), corner(u + v), corner(v - u), corners);
      }
    }
  }

  std::optional<Vec3> NearestTo(Vec3 point) const override {
    return ToWorld(glm::clamp(ToOwn(point), -half_, half_));
  }

 private:
  void Fit(bool rescaled) override {
    if (rescaled) {
      half_ = glm::abs(size_ * place_.scale) * 0.5f;
      // Bullet takes the margin off the inside of the box, so a box thinner than the rounding
      // would be left with a negative core. Rays and bounds keep the true `half_`.
      box_.emplace(ToBullet(glm::max(half_, kEdgeRounding))).setMargin(kEdgeRounding);
      convex_ = &*box_;
    }
    FitPose();
    bounds_ = BoundsOfBox(half_);
  }

  Vec3 size_;
  Vec3 half_{0};
  std::optional<btBoxShape> box_;
};

// How far along the ray it comes within `radius` of the origin. Measuring from the nearest approach keeps a
// small ball sharp from far away.
std::optional<float> EnterBall(const Ray& ray, float radius) {
  const float pace = glm::dot(ray.direction, ray.direction);
  // The capsule's side passes a flattened direction, which is zero for a ray along the axis; then
  // only the end balls can be hit.
  if (pace == 0) return std::nullopt;
  const float nearest = -glm::dot(ray.origin, ray.direction) / pace;
  const Vec3 miss = ray.origin + ray.direction * nearest;
  const float inside = radius * radius - glm::dot(miss, miss);
  if (inside < 0) return std::nullopt;
  // The direction may have any length: from z = -10 with a direction of 2 along z and a radius of
  // 1, this is 5 - 0.5 = 4.5, which is at z = -1.
  return nearest - std::sqrt(inside / pace);
}

class CapsuleShape final : public PrimitiveShape {
 public:
  CapsuleShape(float radius, float height, Vec3 center)
      : PrimitiveShape(center), ownRadius_(radius), ownHeight_(height) {}

  std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const override {
    const Ray own = ToOwn(ray);
    float entry = kInfinity;
    for (const float end : {-halfAxis_, halfAxis_})
      entry =
          std::min(entry, EnterBall({own.origin - kUp * end, own.direction}, radius_).value_or(kInfinity));
    const Vec3 level{1, 0, 1};
    const std::optional<float> side = EnterBall({own.origin * level, own.direction * level}, radius_);
    // Without its height the ray meets an endless cylinder, so the hit counts only between the
    // centres of the end balls. Beyond them the balls decide.
    if (side && std::abs(own.origin.y + own.direction.y * *side) <= halfAxis_) entry = std::min(entry, *side);
    if (entry < 0 || entry == kInfinity || entry > maxDistance) return std::nullopt;
    const Vec3 point = own.origin + own.direction * entry;
    return SurfaceHit{entry, place_.rotation * Normalized(point - OnAxis(point))};
  }

  void AppendTriangles(const Bounds& region, std::vector<Vec3>& corners) const override {
    if (!Intersect(region, bounds_)) return;
    for (int ring = 0; ring <= 2 * kCapRings; ++ring) {
      for (int side = 0; side < kSides; ++side) {
        AppendQuad(Corner(ring, side), Corner(ring + 1, side), Corner(ring + 1, side + 1),
                   Corner(ring, side + 1), corners);
      }
    }
  }

  std::optional<Vec3> NearestTo(Vec3 point) const override {
    const Vec3 own = ToOwn(point);
    return ToWorld(MoveTowards(OnAxis(own), own, radius_));
  }
  std::optional<float> BallRadius() const override {
    // Fit clamps the half axis to exactly zero, so the comparison is reliable. Overlap uses the
    // radius to measure by distance alone.
    return halfAxis_ == 0 ? std::optional(radius_) : std::nullopt;
  }

 private:
  static constexpr int kSides = 12;
  static constexpr int kCapRings = 3;

  Vec3 OnAxis(Vec3 point) const { return kUp * std::clamp(point.y, -halfAxis_, halfAxis_); }

  // Rings count from the lower pole; each cap has its own copy of the equator.
  Vec3 Corner(int ring, int side) const {
    constexpr float kPi = std::numbers::pi_v<float>;
    const bool upper = ring > kCapRings;
    // `upper` counts as 1, so rings 3 and 4 both lie at a rise of 0, with the straight side
    // between them. Ring 0 is at -90 degrees, ring 7 at 90.
    const float rise = kPi / 2 * (ring - kCapRings - upper) / kCapRings, turn = 2 * kPi * side / kSides;
    const Vec3 out{std::cos(rise) * std::cos(turn), std::sin(rise), std::cos(rise) * std::sin(turn)};
    return ToWorld(out * radius_ + kUp * (upper ? halfAxis_ : -halfAxis_));
  }

  void Fit(bool rescaled) override {
    if (rescaled) {
      const Vec3 scale = glm::abs(place_.scale);
      radius_ = ownRadius_ * std::max({scale.x, scale.z, ownHeight_ > 0 ? 0 : scale.y});
      // The height is from tip to tip. With radius 0.5 and height 2, a scale of 3 along y gives a
      // half axis of 2.5; a scale of 3 along x gives radius 1.5 and a half axis of 0, a ball.
      halfAxis_ = std::max(ownHeight_ * scale.y / 2 - radius_, 0.f);
      // Bullet wants the distance between the centres of the end balls, not the whole height.
      convex_ = &capsule_.emplace(radius_, 2 * halfAxis_);
    }
    FitPose();
    bounds_ = Grown(BoundsOfBox(kUp * halfAxis_), radius_);
  }

  float ownRadius_;
  float ownHeight_;
  float radius_ = 0;
  float halfAxis_ = 0;
  std::optional<btCapsuleShape> capsule_;
};

}  // namespace

std::unique_ptr<Shape> MakeBoxShape(Vec3 size, Vec3 center) {
  return std::make_unique<BoxShape>(size, center);
}

std::unique_ptr<Shape> MakeCapsuleShape(float radius, float height, Vec3 center) {
  return std::make_unique<CapsuleShape>(radius, height, center);
}

}  // namespace valley
