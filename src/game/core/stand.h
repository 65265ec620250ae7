#pragma once

#include "engine/base/math.h"

namespace valley {

// Where someone is put to stand, and which way he faces there.
struct Stand {
  Vec3 position;
  float yaw;  // degrees
};

}  // namespace valley
