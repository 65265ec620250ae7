#pragma once

#include "engine/render/gl.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"

namespace valley {

// Fills what nothing else has covered with the sky: a grid over the picture, coloured at its corners.
class SkyPass {
 public:
  SkyPass();

  void Draw(const View& view, const Lighting& lighting, RenderStats& stats) const;

 private:
  GlProgram program_;
  GlVertexArray layout_;
  GlBuffer corners_;
};

}  // namespace valley
