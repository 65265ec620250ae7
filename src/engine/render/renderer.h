#pragma once

#include <memory>

#include "engine/base/bitmap.h"
#include "engine/host/display.h"
#include "engine/render/draw_list.h"

namespace valley {

class Scene;

struct RenderStats {
  int triangles = 0;
  int drawCalls = 0;

  void CountDraw(size_t triangleCount) {
    triangles += static_cast<int>(triangleCount);
    ++drawCalls;
  }
};

// Draws scenes with the OpenGL ES 3.0 context that is current for as long as it lives.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Notes where things are before a frame, so that a picture can be drawn between that frame and the last.
  void RememberPlaces(Scene& scene);
  // `between` runs from the remembered places (0) to the present ones (1).
  RenderStats Draw(Scene& scene, const DrawList& overlay, const Display& display, float between = 1);
  // What was drawn last.
  Bitmap ReadPicture(PixelSize size);

 private:
  class Passes;

  std::unique_ptr<Passes> passes_;
};

}  // namespace valley
