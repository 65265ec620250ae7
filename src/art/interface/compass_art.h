#pragma once

#include "engine/base/bitmap.h"

namespace valley::art {

// Every heading side by side, north in the middle and south at both ends. `size` is in canvas units.
BitmapRef DrawCompassStrip(Vec2 size);
// The pin that stands for a quest's target.
BitmapRef DrawQuestPin();

}  // namespace valley::art
