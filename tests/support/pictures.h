/*
 * Test colours, a pixel matcher and a mesh builder work together here: the square and the matcher
 * both convert their colour with Rgba8::From, so expected and drawn values round alike.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "engine/base/bitmap.h"
#include "engine/base/mesh.h"

namespace valley {

inline constexpr Color kPureRed{1, 0, 0, 1};
inline constexpr Color kPureGreen{0, 1, 0, 1};
inline constexpr Color kPureBlue{0, 0, 1, 1};

// The unary plus prints each channel as a number; a plain byte would come out as a character.
inline void PrintTo(Rgba8 c, std::ostream* out) {
  *out << '(' << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ')';
}

MATCHER_P(Shows, color, "") {
  const Rgba8 expected = Rgba8::From(color);
  // The channels widen to int, so a difference cannot wrap: against 255, 252 still matches and 251
  // does not.
  const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) &&
         near(arg.a, expected.a);
}

// Adds a square that faces -z. With full glow it shows its own colour in any light.
inline void AddSquare(Mesh& mesh, Vec3 center, float side, Color color, uint8_t glow = 255) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    mesh.vertices.push_back({center + Vec3(corner, 0) * (side / 2), -kForward, Rgba8::From(color), 0, glow});
  }
  // Offsetting by the vertices already present lets squares share a mesh: a second one uses
  // vertices 4 to 7.
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

}  // namespace valley
