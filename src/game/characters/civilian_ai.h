#pragma once

#include "engine/scene/script.h"

namespace valley {

// An unarmed villager.
class CivilianAI final : public Script {
 public:
  int hpCivilian = 10;
  int currentHP = 1;
  int detection = 0;  // how sure it is of the player, from 0 to 100

  void OnReady() override { currentHP = hpCivilian; }
};

}  // namespace valley
