#pragma once

#include "engine/base/mesh.h"
#include "engine/render/derived_cache.h"
#include "engine/render/gl.h"

namespace valley {

// How one copy of a mesh is placed and tinted, as the shaders read it.
struct Instance {
  Vec4 rows[3];  // from the mesh to the world
  Vec4 tint;     // alpha is how much of the haze applies

  Instance(const Mat4& meshToWorld, Color color, bool hazy);
  bool IsMirrored() const;
};

// A mesh in the context's memory.
class GpuMesh {
 public:
  explicit GpuMesh(const Mesh& mesh);

  const Bounds& GetBounds() const { return bounds_; }
  int TriangleCount() const { return indexCount_ / 3; }
  // Draws `count` of the Instances in the bound array buffer.
  void Draw(size_t firstInstance, size_t count) const;

 private:
  GlVertexArray layout_;
  GlBuffer vertices_, indices_;
  GLenum indexType_ = GL_UNSIGNED_INT;
  int indexCount_;
  Bounds bounds_;
};

using GpuMeshes = DerivedCache<Mesh, GpuMesh>;

}  // namespace valley
