#pragma once

#include <span>

#include "engine/render/gl.h"
#include "engine/render/lighting.h"
#include "engine/render/shadow_map.h"

namespace valley {

// One variant of the shader that draws meshes. Light and haze are worked out per vertex, and a variant holds
// only what its meshes need, because a software rasteriser pays for every instruction.
class MeshShader {
 public:
  enum Feature : unsigned { kPosed = 1, kLampLit = 2, kShadowed = 4, kDepthOnly = 8 };
  static constexpr unsigned kVariants = 16;

  explicit MeshShader(unsigned features);

  void Use() const { program_.Use(); }
  // These three are for the shader in use.
  void SetSurroundings(const View& view, const Lighting& lighting, const ShadowMap* shadows) const;
  void SetLamps(const Lighting& lighting, LampSet lamps) const;
  void SetPose(std::span<const Mat4> pose) const;

 private:
  GlProgram program_;
  GLint lamps_, lampCount_, joints_;
};

}  // namespace valley
