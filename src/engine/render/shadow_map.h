#pragma once

#include "engine/render/gl.h"
#include "engine/render/lighting.h"

namespace valley {

// The depth of the camera's surroundings as the sun sees them.
class ShadowMap {
 public:
  static constexpr int kSize = 1536;  // texels a side

  ShadowMap();

  // Aims the map at what is in front of the camera, clears it and makes it the target for the casters.
  void Begin(const View& camera, const Lighting& lighting);
  // Goes back to the earlier target, with the map bound as the texture to read.
  void End() const;

  // The sun's frustum, with the camera's levels: a caster must have the shape that its shadow falls on.
  const View& SunView() const { return sunView_; }
  // Whether anything within the bounds may be close enough to the camera to show shadows.
  bool Covers(const Bounds& bounds) const;
  // Whether a shadow cast from within the bounds may fall where the camera sees it.
  bool Needs(const Bounds& bounds) const;
  // From the world to the map's texture coordinates and biased depth.
  const Mat4& WorldToMap() const { return worldToMap_; }
  // How far off a surface its shadow is looked up, so that it does not shade itself.
  float NormalOffset() const;
  // The map's depth over its width.
  static float Elongation();

 private:
  GlTexture depth_;
  GlFramebuffer target_;
  GLint earlierTarget_ = 0;
  View sunView_;
  Frustum cameraFrustum_{Mat4(1)};
  Vec3 middle_{0};
  Vec3 toSun_ = kUp;
  Mat4 worldToMap_{1};
};

}  // namespace valley
