#pragma once

#include "engine/scene/script.h"

namespace valley {

// On every arrow, shot or not. Once it is spent it is an item like any other.
class Arrow final : public Script {
 public:
  static constexpr float kSpeed = 30;

  ObjectHandle shooter;    // without one it is harmless
  bool canDamage = false;  // set once it is spent and can hurt no more
  int arrowDamage = 0;     // before the victim's armor
  Vec3 velocityBefore{0};  // as of the last physics step

  // Lets a new arrow fly, which passes through its shooter, and plays the bow's sound on him.
  // None when the world holds all the things it may and no spent arrow can make room.
  static Arrow* Shoot(SceneObject& shooter, Vec3 from, Vec3 velocity, int damage, Layer layer);

  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnContactBegin(const Contact& contact) override;

 private:
  Routine FlyStraight();
  void StrikeShield(const Contact& contact);
  bool IsStoppedByPlayersShield(const Collider& touched) const;
  void Stick(SceneObject& holder, Vec3 point);
};

}  // namespace valley
