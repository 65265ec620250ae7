#pragma once

#include <array>

#include "engine/render/derived_cache.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"

namespace valley {

// Draws a DrawList, each run of quads that share a bitmap in one call.
class OverlayPass {
 public:
  OverlayPass();

  void Draw(const DrawList& list, PixelSize size, RenderStats& stats);

 private:
  // Premultiplied, so that filtering never lets the colour of clear pixels seep into an edge.
  struct Texture {
    explicit Texture(const Bitmap& bitmap);

    GlTexture name;
  };

  // How a quad reads its bitmap; the sum is an index into the samplers.
  enum Sampling : unsigned { kRepeatsAcross = 1, kRepeatsDown = 2, kShrunk = 4 };
  static unsigned SamplingOf(const DrawList::Quad& quad);

  void Upload(const DrawList& list, PixelSize size) const;

  GlProgram plain_, textured_;
  GlVertexArray layout_;
  GlBuffer corners_;
  std::array<GlSampler, 8> samplers_;
  DerivedCache<Bitmap, Texture> textures_;
};

}  // namespace valley
