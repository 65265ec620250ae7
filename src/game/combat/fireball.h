#pragma once

#include "engine/scene/script.h"

namespace valley {

// A spell that flies straight until it meets something: a fireball, or a storm.
class Fireball final : public Script {
 public:
  Vec3 movement{0};  // in one frame
  ObjectHandle shooter;
  int numberOfEnters = 0;  // it strikes only once
  int spellDamage = 0;     // before the victim's armor

  // Makes a copy of the template, with its sound and its lifetime. The player's flies where he looks, and a
  // mage's towards the mage's target.
  static Fireball& Cast(const SceneObject& pattern, SceneObject& shooter, Vec3 from, int damage);

  void OnReady() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine DestroyAfterTime();
};

}  // namespace valley
