#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace valley {

class Engine;

// Draws a game without a display: its scene and widgets, at the size and quality of its Display. There can be
// one at a time, and none beside a window.
class Offscreen {
 public:
  Offscreen();
  ~Offscreen();

  Bitmap Shoot(Engine& engine);
  // Returns once the last pixel is drawn.
  RenderStats DrawAndFinish(Engine& engine);

 private:
  struct Canvas;

  std::unique_ptr<Canvas> canvas_;
};

}  // namespace valley
