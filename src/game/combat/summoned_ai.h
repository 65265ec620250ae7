#pragma once

#include "engine/scene/script.h"

namespace valley {

// A summoned ally.
class SummonedAI final : public Script {
 public:
  ObjectHandle summoner;
  int guardHP = 1;
  int currentHP = 1;
  int damage = 0;
  bool loaded = false;  // it comes from a save, and takes `loadedHp` for its health
  int loadedHp = 0;

  void OnReady() override { currentHP = loaded ? loadedHp : guardHP; }
};

}  // namespace valley
