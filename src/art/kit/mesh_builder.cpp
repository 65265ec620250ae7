/*
 * Builds solids as a plain list of triangles, three vertices each and none shared, and turns that
 * list into an indexed mesh at the end. Box, BevelBox and Lathe make rings for Loft, which skins
 * them through Face; Beam and Rod build upright from the origin and are then laid along their
 * line. Each method returns the run of vertices it added, so a shape can be moved or repainted
 * until Finish. Normals are worked out only there, from the final corners, so no earlier step has
 * to keep them right.
 */
#include "art/kit/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "art/kit/noise.h"

namespace valley::art {
namespace {

using Corners = std::array<Vec3, 3>;

Vec3 AreaVector(Vec3 a, Vec3 b, Vec3 c) { return glm::cross(b - a, c - a); }

// Twice the signed area of a flat triangle: positive where a, b, c turn anticlockwise, zero where
// they are in line.
float Turning(Vec2 a, Vec2 b, Vec2 c) { return AreaVector({a, 0}, {b, 0}, {c, 0}).z; }

// Cuts ears off an anticlockwise outline.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
  std::vector<std::array<Vec2, 3>> triangles;
  // `i` stays put after a cut, so the next try starts from the same corner. A square gives corners
  // 0, 1, 2, then 0, 2, 3. A full round of misses ends the loop, so an outline that crosses itself
  // cannot hang it.
  for (size_t i = 0, misses = 0; outline.size() >= 3 && misses < outline.size();) {
    const size_t tip = (i + 1) % outline.size();
    const Vec2 a = outline[i % outline.size()], b = outline[tip], c = outline[(i + 2) % outline.size()];
    const auto inside = [&](Vec2 p) {
      // Corners are compared by value, so a point that occurs twice in the outline does not block
      // its own ear.
      return p != a && p != b && p != c && Turning(a, b, p) >= 0 && Turning(b, c, p) >= 0 &&
             Turning(c, a, p) >= 0;
    };
    if (Turning(a, b, c) >= 0 && std::none_of(outline.begin(), outline.end(), inside)) {
      triangles.push_back({a, b, c});
      outline.erase(outline.begin() + static_cast<ptrdiff_t>(tip));
      misses = 0;
    } else {
      ++i;
      ++misses;
    }
  }
  return triangles;
}

std::vector<Corners> UnitBall(int detail) {
  std::vector<Corners> faces;
  if (detail > 0) {
    for (const auto& [a, b, c] : UnitBall(detail - 1)) {
      // Both faces at an edge get the very same midpoint, since a + b equals b + a exactly, and
      // the ball stays closed.
      const Vec3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
      faces.insert(faces.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    return faces;
  }
  // Ten corners zigzag round the middle, even ones above and odd ones below; with the two poles
  // they make the 20 faces of an icosahedron.
  const auto belt = [](int i) { return Yaw(36.f * (i % 10)) * Normalized({0, i % 2 ? -1 : 1, 2}); };
  for (int i = 0; i < 10; i += 2) {
    faces.insert(faces.end(), {{kUp, belt(i), belt(i + 2)},
                               {belt(i), belt(i + 1), belt(i + 2)},
                               {belt(i + 1), belt(i + 3), belt(i + 2)},
                               {-kUp, belt(i + 3), belt(i + 1)}});
  }
  return faces;
}

// Takes the y axis from the origin onto the line between two points.
Transform Along(Vec3 from, Vec3 to) {
  const Vec3 axis = Normalized(to - from);
  // LookRotation needs an up direction that is not parallel to the axis, so a nearly upright line
  // takes another one.
  return {from, LookRotation(axis, std::abs(axis.y) > 0.999f ? -kForward : kUp) * FromEuler({90, 0, 0})};
}

}  // namespace

std::vector<Vec3> Ring(Vec3 center, Vec2 radii, int sides) {
  std::vector<Vec3> corners;
  for (int i = 0; i < sides; ++i) {
    // The half step puts an edge, not a corner, at the front: four sides start at 45 degrees and
    // end at 315.
    const float angle = (i + 0.5f) * 2 * std::numbers::pi_v<float> / sides;
    corners.push_back(center + Vec3(std::sin(angle) * radii.x, 0, std::cos(angle) * radii.y));
  }
  return corners;
}

Shape MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) { return Face({a, b, c}, color); }

Shape MeshBuilder::Face(const std::vector<Vec3>& convexOutline, Color color) {
  const size_t first = vertices_.size();
  // One shade serves the whole fan, so its cuts do not show. Each face draws from `random`, so
  // adding one shifts every later draw.
  const Rgba8 shade = Rgba8::From(color.Shaded(1 + random.Real(-mottle, mottle)));
  for (size_t i = 2; i < convexOutline.size(); ++i) {
    for (const size_t corner : {size_t{0}, i - 1, i}) {
      vertices_.push_back({.position = convexOutline[corner], .color = shade});
    }
  }
  return Since(first);
}

Shape MeshBuilder::Box(Vec3 size, Color color, Vec3 center) {
  const Vec3 half = size * 0.5f;
  const auto ring = [&](float y) {
    return std::vector<Vec3>{
        {half.x, y, half.z}, {half.x, y, -half.z}, {-half.x, y, -half.z}, {-half.x, y, half.z}};
  };
  return Loft({ring(-half.y), ring(half.y)}, color).Move(center);
}

Shape MeshBuilder::BevelBox(Vec3 size, float bevel, Color color, Vec3 center) {
  const Vec3 half = size * 0.5f;
  // With `cut` 0 the eight corners fall together in pairs, which keeps the ring sizes equal for
  // Loft. For size 2 and bevel 0.1 the end rings reach 0.9 and the middle ones 1. The bevel must
  // not exceed half the shortest side.
  const auto ring = [&](float y, float cut) {
    const float x = half.x - bevel, z = half.z - bevel;
    return std::vector<Vec3>{{x, y, z + cut},   {x + cut, y, z},   {x + cut, y, -z}, {x, y, -z - cut},
                             {-x, y, -z - cut}, {-x - cut, y, -z}, {-x - cut, y, z}, {-x, y, z + cut}};
  };
  return Loft({ring(-half.y, 0), ring(bevel - half.y, bevel), ring(half.y - bevel, bevel), ring(half.y, 0)},
              color)
      .Move(center);
}

Shape MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section, Color color) {
  const float length = Distance(from, to);
  return Box({section.x, length, section.y}, color, {0, length / 2, 0}).Place(Along(from, to));
}

Shape MeshBuilder::Rod(Vec3 from, Vec3 to, Vec2 radii, int sides, Color color) {
  return Lathe({{radii[0], 0}, {radii[1], Distance(from, to)}}, sides, color).Place(Along(from, to));
}

Shape MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, Color color) {
  std::vector<std::vector<Vec3>> rings;
  for (const Vec2 point : profile) rings.push_back(Ring({0, point.y, 0}, Vec2(point.x), sides));
  return Loft(rings, color);
}

Shape MeshBuilder::Loft(const std::vector<std::vector<Vec3>>& rings, Color color) {
  return Group([&] {
    // The first ring is reversed so that its cap faces away from the last. There must be at least
    // one ring, and the end rings must be convex, as Face cuts them into fans.
    Face({rings.front().rbegin(), rings.front().rend()}, color);
    for (size_t r = 1; r < rings.size(); ++r) {
      const std::vector<Vec3>&low = rings[r - 1], &high = rings[r];
      for (size_t i = 0; i < low.size(); ++i) {
        const size_t next = (i + 1) % low.size();
        Face({low[i], low[next], high[next], high[i]}, color);
      }
    }
    Face(rings.back(), color);
  });
}

Shape MeshBuilder::Extrude(std::vector<Vec2> outline, float thickness, Color color) {
  float area = 0;
  // Signed areas of a fan add up rightly even for a concave outline, and their sign tells which
  // way it runs; Triangulate and the side faces need it anticlockwise.
  for (size_t i = 2; i < outline.size(); ++i) area += Turning(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::reverse(outline.begin(), outline.end());
  const float z = thickness / 2;
  return Group([&] {
    const float sideMottle = std::exchange(mottle, 0);  // the cuts across a flat face must not show
    for (const auto& [a, b, c] : Triangulate(outline)) {
      Triangle({a, z}, {b, z}, {c, z}, color);
      Triangle({c, -z}, {b, -z}, {a, -z}, color);
    }
    mottle = sideMottle;
    for (size_t i = 0; i < outline.size(); ++i) {
      const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
      Face({{a, -z}, {b, -z}, {b, z}, {a, z}}, color);
    }
  });
}

Shape MeshBuilder::Blob(Vec3 center, Vec3 radii, Color color, int detail, float roughness) {
  const int seed = random.Int(0, 1 << 20);
  const auto dent = [&](Vec3 corner) {
    // The dent depends on the corner alone, not on the face, so neighbouring faces move together
    // and no cracks open.
    return center + radii * corner * (1 + roughness * Speckle(corner, seed));
  };
  return Group([&] {
    for (const auto& [a, b, c] : UnitBall(detail)) Triangle(dent(a), dent(b), dent(c), color);
  });
}

Shape MeshBuilder::Append(const Mesh& mesh) {
  return Group([&] {
    // Unrolls the indices into three vertices a triangle. The mesh's own normals are not kept:
    // Finish gives it flat ones.
    for (const uint32_t index : mesh.indices) vertices_.push_back(mesh.vertices[index]);
  });
}

Shape MeshBuilder::Group(const std::function<void()>& build) {
  const size_t first = vertices_.size();
  build();
  return Since(first);
}

MeshRef MeshBuilder::Finish(std::string name) const {
  // Measured against twice the area. Legs of 0.00003 at a right angle give 9e-10 and are dropped;
  // legs of 0.0001 give 1e-8 and stay. Collapsed triangles, as at the tip of a cone, have no
  // direction to normalize.
  constexpr float kLeastArea = 1e-9f;
  Mesh mesh{std::move(name)};
  mesh.vertices.reserve(vertices_.size());
  mesh.indices.reserve(vertices_.size());
  for (size_t i = 0; i < vertices_.size(); i += 3) {
    const Vec3 area = AreaVector(vertices_[i].position, vertices_[i + 1].position, vertices_[i + 2].position);
    if (glm::length(area) < kLeastArea) continue;
    for (size_t corner = i; corner < i + 3; ++corner) {
      mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()));
      mesh.vertices.emplace_back(vertices_[corner]).normal = glm::normalize(area);
    }
  }
  return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace valley::art
