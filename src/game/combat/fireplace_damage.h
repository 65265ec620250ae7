#pragma once

#include "engine/scene/script.h"

namespace valley {

// On a fire's trigger volume: burns the player, and nobody else, once a second.
class FireplaceDamage final : public Script {
 public:
  bool canDamage = true;

  void OnTriggerStay(Collider& other) override;

 private:
  Routine Damage();
};

}  // namespace valley
