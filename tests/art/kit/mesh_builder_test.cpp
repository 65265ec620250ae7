/*
 * Builds simple solids and compares the volume their triangles enclose with the one known from
 * geometry, so that a missing or flipped face shows up as a wrong number.
 */
#include "art/kit/mesh_builder.h"

#include <gtest/gtest.h>

namespace valley::art {
namespace {

// Negative when the faces look inward, and off when there are holes.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // The shift moves the origin off the solid. In a closed mesh it cancels out, but without it a
    // missing face in a plane through the origin would add nothing and go unnoticed.
    const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 5, 7); };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutward) {
  const struct {
    const char* name;
    void (*build)(MeshBuilder&);
    float volume;
  } cases[] = {
      {"box",
       [](MeshBuilder& b) {
         b.Box({1, 2, 3}, kWhite);
       },
       6},
      {"mirrored box",
       [](MeshBuilder& b) {
         b.Box({1, 2, 3}, kWhite, {2, 0, 0}).Mirror();
       },
       12},
      {"bevel box",
       [](MeshBuilder& b) {
         b.BevelBox({1, 2, 3}, 0.02f, kWhite);
       },
       6},
      {"beam",
       [](MeshBuilder& b) {
         b.Beam({0, 0, 0}, {3, 4, 0}, {1, 0.5f}, kWhite);
       },
       2.5f},
      {"cone",
       [](MeshBuilder& b) {
         b.Rod({0, 0, 0}, {0, -3, 0}, {1, 0}, 4, kWhite);
       },
       2},
      {"concave",
       [](MeshBuilder& b) {
         b.Extrude({{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}}, 1, kWhite);
       },
       3},
      {"ball", [](MeshBuilder& b) { b.Blob(Vec3(0), Vec3(1), kWhite, 2); }, 4.05f},
  };
  // The beam is 5 long, so 5 * 1 * 0.5 = 2.5. The four-sided cone has a base of 2 and a height of
  // 3, so 2. The notch takes 1 from a square of 4.
  for (const auto& [name, build, volume] : cases) {
    SCOPED_TRACE(name);
    MeshBuilder builder;
    build(builder);
    EXPECT_NEAR(Volume(*builder.Finish()), volume, 0.02f);
  }
}

}  // namespace
}  // namespace valley::art
