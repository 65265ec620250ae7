#pragma once

#include "engine/base/bitmap.h"

namespace valley::art {

enum class Glyph {
  Hand,
  Sword,
  PowerBlow,
  Shield,
  Crouch,
  Mask,
  Book,
  Pause,
  Close,
  Back,
  Down,
  Lock,
  Coin,
  Heart,
  Drop,
  Bolt,
  Trophy,
  Bag,
  Scroll,
  Star,
  Bars,
  Helmet,
  Cuirass,
  Crosshair,
  Peaks,
  Eye,
};

// Pale with a dark edge, so that it takes any tint and shows on any ground.
BitmapRef DrawGlyph(Glyph glyph);
// The same on a dark medallion with a brass rim.
BitmapRef DrawMedallion(Glyph glyph);

}  // namespace valley::art
