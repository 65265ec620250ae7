#pragma once

#include "engine/base/math.h"

namespace valley {

enum class Quality { Low, Medium, High };

// How the game is shown. The host writes the size and obeys the rest.
struct Display {
  PixelSize size{1280, 720};
  Quality quality = Quality::Medium;
  bool verticalSync = true;
};

}  // namespace valley
