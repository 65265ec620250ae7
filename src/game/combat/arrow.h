#pragma once

#include "engine/scene/script.h"

namespace valley {

class Arrow final : public Script {
 public:
  bool canDamage = false;  // set once it is spent and can hurt no more
};

}  // namespace valley
