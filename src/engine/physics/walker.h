#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/physics/walking_body.h"

class btConvexShape;

namespace valley {

// Moves a WalkingBody. Its torso is a capsule that floats a step above the feet and is only ever pushed
// sideways; its height comes from the ground that a ray finds beneath. So it neither catches on seams nor
// slips on slopes, and it stands exactly on the surface.
class Walker {
 public:
  explicit Walker(WalkingBody& body) : body_(body), world_(PhysicsWorld::Of(body)) {}
  ~Walker();

  bool IsOnGround() const { return onGround_; }
  // Retraces the move that was asked for.
  void Settle();
  // The same, and then lets time pass: falls, gives way to others and reports what it touches.
  void Step(float seconds);

 private:
  struct Footing {
    float height = 0;
    Vec3 normal{0};
    bool holds = false;  // walkable, or a steep bit that is low enough to step over
  };
  // The way out of something: level, except out of a floor.
  // The torso from some height over the feet to the top of the head, placed over the feet.
  struct Torso {
    std::unique_ptr<btConvexShape> shape;
    Vec3 center{0};
    Quat turn = kNoRotation;
    Bounds bounds;
  };
  struct Push {
    Vec3 direction{0};
    float length = 0;
  };

  bool Prepare();
  void Retrace();
  void Fall(float seconds);
  void Travel(Vec3 move);
  void Stride(Vec3 move, float yield);
  void LookAround(Vec3 feet);
  Vec3 GiveWay(Vec3 feet, Vec3 move, float yield) const;
  std::optional<Vec3> Unblock(Vec3 feet) const;
  Push StrongestPush(Vec3 feet) const;
  void Land(Vec3 from);
  std::optional<Footing> FindFooting(Vec3 feet) const;
  std::optional<Footing> CastDown(Vec3 feet, float fromHeight) const;
  Torso MakeTorso(float bottom) const;
  std::optional<Gap> GapTo(const Torso& torso, const ColliderProxy& solid, Vec3 feet, float within) const;
  void ReportContacts();
  void PlaceObject();

  WalkingBody& body_;
  PhysicsWorld& world_;
  std::optional<Vec3> placed_;  // where the object was left
  Vec3 feet_{0};
  float lag_ = 0;  // the object's height over the feet, while it eases up or down a step
  float fallSpeed_ = 0;
  bool onGround_ = false;

  // Good for one call.
  const ColliderProxy* own_ = nullptr;
  float radius_ = 0;
  Quat turn_ = kNoRotation;
  Vec3 back_{0}, front_{0};  // the torso's ends over the feet, turned as the body is
  Torso torso_;              // from a step up
  Torso whole_;              // from the feet
  float height_ = 0;
  float torsoBottom_ = 0;
  std::vector<const ColliderProxy*> scenery_;
  std::vector<const ColliderProxy*> others_;
};

}  // namespace valley
