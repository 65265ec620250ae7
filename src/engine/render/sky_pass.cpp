/*
 * Lays a fixed grid over the picture in the constructor, already in clip space, and leaves the
 * rest to the shaders. Draw only passes in the camera's axes and the light, from which the vertex
 * shader finds a direction and a color for each corner; the colors between are interpolated.
 */
#include "engine/render/sky_pass.h"

#include <vector>

namespace valley {
namespace {

constexpr int kColumns = 20;
constexpr int kRows = 20;
constexpr int kTriangles = 2 * kColumns * kRows;

// Depth equals w, which puts the sky on the far plane. The cube keeps the horizon's color low: at
// a direction.y of 0.5 it has a share of 0.125, at 0 or below all of it.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec2 corner;
uniform vec3 right, up, forward, zenith, horizon, toSun, sunColor;
out vec3 color;

void main() {
  vec3 direction = normalize(forward + right * corner.x + up * corner.y);
  float low = 1.0 - max(direction.y, 0.0);
  color = mix(zenith, horizon, low * low * low);
  float sunward = max(dot(direction, toSun), 0.0);
  float glow = 0.3 * pow(sunward, 5.0) + 0.45 * pow(sunward, 40.0);
  // The glow dies down at the horizon, which has to match the haze.
  color += (1.0 - color) * sunColor * vec3(1.35, 1.15, 0.7) * glow * smoothstep(0.0, 0.2, direction.y);
  gl_Position = vec4(corner, 1.0, 1.0);
})";

constexpr std::string_view kFragmentSource = R"(
in vec3 color;
out vec4 pixel;

void main() { pixel = vec4(color, 1.0); })";

}  // namespace

SkyPass::SkyPass() : program_(kVertexSource, kFragmentSource) {
  std::vector<Vec2> corners;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      for (const Vec2 corner : kQuadCorners) {
        // From grid squares to clip space: the left edge of column 5 is at 5 / 20 * 2 - 1 = -0.5.
        corners.push_back((Vec2(column, row) + corner) / Vec2(kColumns, kRows) * 2.f - 1.f);
      }
    }
  }
  glBindVertexArray(layout_);
  Fill(GL_ARRAY_BUFFER, corners_, corners, GL_STATIC_DRAW);
  SetAttribute(0, 2, GL_FLOAT, sizeof(Vec2), 0);
}

void SkyPass::Draw(const View& view, const Lighting& lighting, RenderStats& stats) const {
  program_.Use();
  // Scaled by the half extent, corners at -1 and 1 point exactly at the picture's edges. The eye's
  // position is left out, so the sky never shifts as the camera moves.
  program_.Set("right", view.eye.rotation * kRight * view.halfExtent.x);
  program_.Set("up", view.eye.rotation * kUp * view.halfExtent.y);
  program_.Set("forward", view.eye.rotation * kForward);
  program_.Set("zenith", Rgb(lighting.air.zenith));
  program_.Set("horizon", Rgb(lighting.air.horizon));
  program_.Set("toSun", lighting.toSun);
  program_.Set("sunColor", lighting.sunColor);
  glBindVertexArray(layout_);
  glDrawArrays(GL_TRIANGLES, 0, 3 * kTriangles);
  stats.CountDraw(kTriangles);
}

}  // namespace valley
