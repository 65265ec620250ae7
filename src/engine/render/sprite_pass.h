#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/gl.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"

namespace valley {

// Blends soft discs into the scene: the shadows under figures, the sun and particles.
class SpritePass {
 public:
  SpritePass();

  void AddGroundShadows(const std::vector<Sighting>& sightings, const View& view, float darkness);
  void AddSun(const View& view, const Lighting& lighting);
  void AddParticles(const Scene& scene, const Moment& moment, const View& view, const Lighting& lighting);
  // Draws what has been added, in that order, and forgets it.
  void Draw(RenderStats& stats);

 private:
  struct Corner {
    Vec4 clip;
    Vec3 disc;   // where on the disc, from -1 to 1, and how hard its edge is
    Vec4 color;  // premultiplied; without alpha it adds light
  };

  template <class ToClip>
  void AddDisc(Vec4 color, float hardness, ToClip&& toClip);

  GlProgram program_;
  GlVertexArray layout_;
  GlBuffer buffer_;
  std::vector<Corner> corners_;
};

}  // namespace valley
