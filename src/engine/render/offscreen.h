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

  // `between` is as for Renderer::Draw.
  Bitmap Shoot(Engine& engine, float between = 1);
  // Returns once the last pixel is drawn.
  RenderStats DrawAndFinish(Engine& engine);
  // With other quads in place of the widgets.
  Bitmap Shoot(Engine& engine, const DrawList& overlay);
  void RememberPlaces(Engine& engine);

 private:
  struct Canvas;

  RenderStats Draw(Engine& engine, const DrawList& overlay, float between);

  std::unique_ptr<Canvas> canvas_;
};

}  // namespace valley
