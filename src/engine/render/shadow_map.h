#pragma once

#include "engine/render/gl.h"
#include "engine/render/lighting.h"

namespace valley {

// The depth of the camera's surroundings as the sun sees them.
class ShadowMap {
 public:
  static constexpr int kSize = 2048;  // texels a side

  ShadowMap();

  // Aims the map at what is in front of the camera, clears it and makes it the target for the casters.
  void Begin(const View& camera, const Lighting& lighting);
  // Goes back to the earlier target, with the map bound as the texture to read.
  void End() const;

  // The sun's frustum, with the camera's levels: a caster must have the shape that its shadow falls on.
  const View& SunView() const { return sunView_; }
  // From the world to the map's texture coordinates and biased depth.
  const Mat4& WorldToMap() const { return worldToMap_; }
  // How far off a surface its shadow is looked up, so that it does not shade itself.
  float NormalOffset() const;

 private:
  GlTexture depth_;
  GlFramebuffer target_;
  GLint earlierTarget_ = 0;
  View sunView_;
  Mat4 worldToMap_{1};
};

}  // namespace valley
