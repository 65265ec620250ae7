#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/mesh.h"
#include "engine/base/random.h"

namespace valley::art {

class MeshBuilder;

// A run of a builder's triangles that can still be moved about: `b.Box(size, kWood).Turn({0, 30,
// 0}).Move(at)`. Turning and scaling are about the origin.
class Shape {
 public:
  Shape(MeshBuilder& builder, size_t first, size_t end) : builder_(&builder), first_(first), end_(end) {}

  Shape Move(Vec3 offset);
  Shape Turn(Vec3 euler) { return Place({.rotation = FromEuler(euler)}); }
  Shape Scale(Vec3 scale) { return Place({.scale = scale}); }
  Shape Place(const Transform& place);
  // Moves every corner to `warp(corner)`.
  Shape Warp(const std::function<Vec3(Vec3)>& warp);
  // Adds a copy and gives the copy.
  Shape Copy();
  // Adds the mirror image across x = 0 and gives that.
  Shape Mirror() { return Copy().Scale({-1, 1, 1}); }
  // Adds the back faces, for cloth and leaves, and gives both sides.
  Shape TwoSided();

  Shape Glow(float amount = 1);
  Shape OnJoint(int joint);
  // Gives every corner the joint `jointAt(corner)`, so that faces stretch between joints.
  Shape OnJoints(const std::function<int(Vec3)>& jointAt);
  // Gives every corner `paint(corner, its colour)`.
  Shape Paint(const std::function<Color(Vec3, Color)>& paint);
  // Darkens what is near y = 0, fading out at `height`: the shade at the foot of a wall or tree.
  Shape ShadeFoot(float height, float darkest = 0.65f);

 private:
  std::vector<Vertex>& Vertices() const;
  void Flip();

  MeshBuilder* builder_;
  size_t first_, end_;
};

// Puts flat-shaded meshes together from simple solids.
class MeshBuilder {
 public:
  explicit MeshBuilder(uint64_t seed = 1) : random(seed) {}

  float mottle = 0.03f;  // each face is up to this much lighter or darker, so that nothing looks machine-made
  Random random;

  // Faces are seen from where their corners run clockwise.
  Shape Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
  Shape Face(const std::vector<Vec3>& convexOutline, Color color);

  Shape Box(Vec3 size, Color color, Vec3 center = Vec3(0));
  // A box with its upright edges cut off and its top and bottom drawn in by `bevel`.
  Shape BevelBox(Vec3 size, float bevel, Color color, Vec3 center = Vec3(0));
  // A squared timber; `section` is its width and depth.
  Shape Beam(Vec3 from, Vec3 to, Vec2 section, Color color);
  // A cylinder, or with unlike radii a cone or a tapering limb.
  Shape Rod(Vec3 from, Vec3 to, Vec2 radii, int sides, Color color);
  // Turns (radius, height) points about the y axis, going up the outside; open ends are capped.
  Shape Lathe(const std::vector<Vec2>& profile, int sides, Color color);
  // Skins a row of rings with equal numbers of corners and caps its ends. Seen from the first ring towards
  // the last, the corners run anticlockwise, as those of Ring do from below.
  Shape Loft(const std::vector<std::vector<Vec3>>& rings, Color color);
  // A flat figure in the x-y plane, concave or not, given a thickness along z.
  Shape Extrude(std::vector<Vec2> outline, float thickness, Color color);
  // A faceted ball of 20, 80 or 320 faces for `detail` 0, 1 or 2; `roughness` dents it by that share.
  Shape Blob(Vec3 center, Vec3 radii, Color color, int detail = 0, float roughness = 0);
  Shape Append(const Mesh& mesh);

  // Whatever `build` adds, as one shape.
  Shape Group(const std::function<void()>& build);
  Shape All() { return Since(0); }

  MeshRef Finish(std::string name = "") const;

 private:
  friend class Shape;

  Shape Since(size_t first) { return {*this, first, vertices_.size()}; }

  std::vector<Vertex> vertices_;  // three to a triangle
};

// A level ring of corners around `center` with radii along x and z, flat side forward.
std::vector<Vec3> Ring(Vec3 center, Vec2 radii, int sides);

}  // namespace valley::art
