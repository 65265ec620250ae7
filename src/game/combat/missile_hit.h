#pragma once

#include "game/combat/alarm.h"

namespace valley {

// An arrow or a fireball at the moment it strikes.
struct Missile {
  Means means;
  const SceneObject& object;
  SceneObject& shooter;
  int damage;

  bool IsPlayers() const;
  // Hurts whoever the collider belongs to, unless he is dead or of the shooter's own side, with all that
  // follows from it.
  void Hit(const Collider& struck) const;
  void CallNear(const Collider& struck) const;
};

}  // namespace valley
