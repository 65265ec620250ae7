#pragma once

#include "engine/scene/script.h"

namespace valley {

// On those who watch for a crouching player. Once a second it raises or lowers its owner's detection value.
class ConeOfView final : public Script {
 public:
  bool addToDetected = false, minusToDetected = false;  // a step was taken less than a second ago

  void ConeOfViewMake();
  // Whether the player is in the cone with nothing in between.
  bool SeesPlayer() const;

 private:
  Routine AddPointsToDetectedValue();
  Routine MinusPointsToDetectedValue();
};

}  // namespace valley
