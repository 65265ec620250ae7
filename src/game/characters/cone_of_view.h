#pragma once

#include "engine/scene/script.h"

namespace valley {

// On those who watch for a crouching player. Once a second it raises or lowers its owner's detection value.
class ConeOfView final : public Script {
 public:
  bool addToDetected = false, minusToDetected = false;  // a step was taken less than a second ago

  void ConeOfViewMake();
  // Whether the player is in the cone with nothing in between. The watch looks through trigger volumes; one
  // who looks up at a thief sees what the physics shows a ray by default, so that the flames of a fire hide
  // him, though the spheres of the senses never do.
  enum class Look { Watching, AtAThief };
  bool SeesPlayer(Look look = Look::Watching) const;

 private:
  Routine AddPointsToDetectedValue();
  Routine MinusPointsToDetectedValue();
};

}  // namespace valley
