/*
 * Packs a mesh into small vertices with shared corners, uploads it once, and draws runs of
 * instances from whatever array buffer the caller has bound. The vertex array keeps the mesh's own
 * attributes and index buffer, while the instance attributes are pointed anew at each draw.
 */
#include "engine/render/gpu_mesh.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace valley {
namespace {

// The locations of the mesh shader's inputs.
enum Attribute : GLuint { kPosition, kNormalAndGlow, kColorAndJoint, kFirstOfInstance };
constexpr GLuint kInstanceAttributes = sizeof(Instance) / sizeof(Vec4);

constexpr size_t kLookBack = 8;  // vertices

struct PackedVertex {
  Vec3 position;
  Rgba8 normalAndGlow;
  Rgba8 colorAndJoint;

  bool operator==(const PackedVertex&) const = default;
};

struct PackedMesh {
  std::vector<PackedVertex> vertices;
  std::vector<uint32_t> indices;
};

// Normals go from -1..1 to 0..1 to fit in unsigned bytes, and the fourth bytes carry the glow and
// the joint.
PackedVertex Pack(const Vertex& vertex) {
  const Vec3 normal = vertex.normal * 0.5f + 0.5f;
  PackedVertex packed{vertex.position, Rgba8::From({normal.x, normal.y, normal.z}), vertex.color};
  packed.normalAndGlow.a = vertex.glow;
  packed.colorAndJoint.a = vertex.joint;
  return packed;
}

// The triangles of one flat face follow each other, so a short look back finds the corners that they share.
PackedMesh Pack(const Mesh& mesh) {
  PackedMesh packed;
  std::vector<uint32_t> newIndices;
  for (const Vertex& vertex : mesh.vertices) {
    const PackedVertex corner = Pack(vertex);
    const auto recent = packed.vertices.end() - std::min(packed.vertices.size(), kLookBack);
    const auto twin = std::find(recent, packed.vertices.end(), corner);
    // Without a twin, `find` returns the end, whose position is the index that the corner gets
    // when it is added next, so this must come before the push.
    newIndices.push_back(static_cast<uint32_t>(twin - packed.vertices.begin()));
    if (twin == packed.vertices.end()) packed.vertices.push_back(corner);
  }
  for (const uint32_t index : mesh.indices) packed.indices.push_back(newIndices[index]);
  return packed;
}

}  // namespace

Instance::Instance(const Mat4& meshToWorld, Color color, bool hazy) : tint(color.r, color.g, color.b, hazy) {
  for (int i = 0; i < 3; ++i) {
    // glm indexes by column first, so this picks out row i, with the translation in w.
    rows[i] = {meshToWorld[0][i], meshToWorld[1][i], meshToWorld[2][i], meshToWorld[3][i]};
  }
}

bool Instance::IsMirrored() const {
  // This is the sign of the determinant, negative when the placement mirrors the mesh, as a scale
  // of -1 on one axis does.
  return glm::dot(glm::cross(Vec3(rows[0]), Vec3(rows[1])), Vec3(rows[2])) < 0;
}

GpuMesh::GpuMesh(const Mesh& mesh)
    : indexCount_(static_cast<int>(mesh.indices.size())), bounds_(mesh.ComputeBounds()) {
  const PackedMesh packed = Pack(mesh);

  // Must be bound before the index buffer is filled, since the vertex array records that binding.
  glBindVertexArray(layout_);
  Fill(GL_ARRAY_BUFFER, vertices_, packed.vertices, GL_STATIC_DRAW);
  constexpr size_t kStride = sizeof(PackedVertex);
  SetAttribute(kPosition, 3, GL_FLOAT, kStride, offsetof(PackedVertex, position));
  SetAttribute(kNormalAndGlow, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, normalAndGlow));
  SetAttribute(kColorAndJoint, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, colorAndJoint));
  for (GLuint i = 0; i < kInstanceAttributes; ++i) glVertexAttribDivisor(kFirstOfInstance + i, 1);

  if (packed.vertices.size() < std::numeric_limits<uint16_t>::max()) {
    indexType_ = GL_UNSIGNED_SHORT;
    const std::vector<uint16_t> narrow(packed.indices.begin(), packed.indices.end());
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, narrow, GL_STATIC_DRAW);
  } else {
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, packed.indices, GL_STATIC_DRAW);
  }
}

void GpuMesh::Draw(size_t firstInstance, size_t count) const {
  glBindVertexArray(layout_);
  for (GLuint i = 0; i < kInstanceAttributes; ++i) {
    // The byte offset stands in for a first instance, which the draw call has no parameter for:
    // with 64-byte instances, input 1 of instance 2 begins at 2 * 64 + 16 = 144.
    const size_t offset = firstInstance * sizeof(Instance) + i * sizeof(Vec4);
    SetAttribute(kFirstOfInstance + i, 4, GL_FLOAT, sizeof(Instance), offset);
  }
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, indexType_, nullptr, static_cast<GLsizei>(count));
}

}  // namespace valley
