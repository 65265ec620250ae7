#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace valley {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Rgba8 color;
  uint8_t joint = 0;  // the joint of a figure that carries this vertex
  uint8_t glow = 0;   // at 255 the colour shows as it is, whatever the light
};

// Vertex-coloured triangles. A triangle (a, b, c) is seen from the side that cross(b - a, c - a) points to.
struct Mesh {
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  size_t TriangleCount() const { return indices.size() / 3; }
  Bounds ComputeBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
    return bounds;
  }
};

// Meshes never change once they are shared.
using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace valley
