#pragma once

#include <optional>

#include "art/kit/mesh_builder.h"

// Round things whose facets are coloured one by one: bottles, helmets, pies.
namespace valley::art {

// One level ring of a skin, and the colour from there up to the next.
struct Course {
  float radius, height;
  Color color;
  float forward = 0;  // of the ring's middle
};

struct Facet {
  int course;
  int side;
  float bearing;  // degrees from the front (+z) towards +x, from -180 to 180
  Color color;    // that of its course

  bool IsFrontal(float degrees) const { return std::abs(bearing) < degrees; }
};

// Gives a facet another colour, or with kClear leaves it out.
using FacetPainter = std::function<Color(const Facet&)>;

// Darkens every other facet of the courses that have this colour: staves, quilting, a crimped edge.
FacetPainter Striped(Color color);

struct SkinStyle {
  int sides = 8;
  float depth = 1;  // as a share of the width
  FacetPainter paint;
  // With a lining the skin is hollow and open at both ends; without one it is capped.
  std::optional<Color> lining;
};

// The courses go up the outside.
Shape Skin(MeshBuilder& b, const std::vector<Course>& courses, const SkinStyle& style = {});

// A round wire or strap through the points.
Shape Wire(MeshBuilder& b, const std::vector<Vec3>& points, Vec2 radii, Color color, int sides = 4);
// A wire ring around the origin in the x-y plane.
Shape Hoop(MeshBuilder& b, float radius, float gauge, int corners, Color color);

}  // namespace valley::art
