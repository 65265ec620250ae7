#pragma once

#include "engine/scene/script.h"

namespace valley {

// On those who watch for a crouching player.
class ConeOfView final : public Script {};

}  // namespace valley
