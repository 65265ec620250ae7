#pragma once

#include "engine/scene/script.h"

namespace valley {

// A warrior of any side.
class GuardAI final : public Script {
 public:
  int guardHP = 1;
  int currentHP = 1;
  int detection = 0;  // how sure it is of the player, from 0 to 100

  void OnReady() override { currentHP = guardHP; }
};

}  // namespace valley
