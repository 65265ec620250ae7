#pragma once

#include <vector>

#include "engine/base/bitmap.h"

namespace valley {

// Flat pictures laid over the scene, back to front.
struct DrawList {
  struct Quad {
    Rect area;                // pixels from the top left
    Rect uv{{0, 0}, {1, 1}};  // from the bitmap's top left; beyond 0..1 it repeats
    Color color;
    BitmapRef bitmap;  // none for plain colour; the renderer keeps its copy for as long as the bitmap lives
  };

  std::vector<Quad> quads;
};

}  // namespace valley
