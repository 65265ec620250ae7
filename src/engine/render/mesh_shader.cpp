/*
 * Compiles a program for a set of feature bits and fills in its uniforms. The constructor turns
 * the bits into define lines that switch parts of one shared pair of sources on or off, so a
 * variant runs just the steps its meshes need. The setters write to whichever program is bound, so
 * Use has to come before them. The vertex stage does the lighting and haze, and leaves the
 * fragment stage to add up the result and look into the shadow map.
 */
#include "engine/render/mesh_shader.h"

#include <fmt/core.h>

#include <array>
#include <glm/matrix.hpp>
#include <string>

namespace valley {
namespace {

// A joint takes three uniform vectors, so this makes an array of 96. The shader clamps joint
// numbers to 31, which keeps a larger one from reading past the end.
constexpr size_t kMostJoints = 32;
constexpr size_t kMostLampsOnAMesh = 16;

// Instance and joint matrices arrive as rows without the fourth, which is 0 0 0 1 for any affine
// transform. GLSL stores each row as a column of a mat3x4, so the vector stands on the left of the
// product. Dividing the normal by the squared scale before the transform has the effect of the
// inverse transpose: under a scale of 2 along x, normal.x is divided by 4, then doubled, and ends
// at half. The alpha of the tint carries the share of haze, which is half reached at hazeDepth
// beyond hazeStart.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 colorAndJoint;
layout(location = 3) in vec4 rowX;
layout(location = 4) in vec4 rowY;
layout(location = 5) in vec4 rowZ;
layout(location = 6) in vec4 tint;

uniform mat4 worldToClip;
uniform vec3 eye, toSun, sunColor, skyLight, groundLight, hazeColor;
uniform float hazeStart, hazeDepth;
out vec3 color;

#if POSED
uniform vec4 joints[3 * MOST_JOINTS];
#endif

#if SHADOWED
uniform mat4 worldToMap;
uniform float normalOffset;
out vec3 sunlight, onMap;
#endif

#if LAMP_LIT
uniform vec4 lamps[2 * MOST_LAMPS];  // position and 1 / range squared, then colour
uniform int lampCount;

vec3 Lamplight(vec3 world, vec3 normal) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < lampCount; ++i) {
    vec3 toLamp = lamps[2 * i].xyz - world;
    float squared = dot(toLamp, toLamp) + 1e-4;
    float falloff = max(1.0 - squared * lamps[2 * i].w, 0.0);
    // The light wraps a little, or a flame on the floor would leave the floor dark.
    float facing = max(dot(normal, toLamp) * inversesqrt(squared) * 0.65 + 0.35, 0.0);
    sum += lamps[2 * i + 1].rgb * (falloff * falloff * facing * 1.4);
  }
  return sum;
}
#endif

void main() {
  vec4 point = vec4(position, 1.0);
  vec3 normal = normalAndGlow.xyz * 2.0 - 1.0;
#if POSED
  int joint = 3 * min(int(colorAndJoint.a * 255.0 + 0.5), MOST_JOINTS - 1);
  mat3x4 pose = mat3x4(joints[joint], joints[joint + 1], joints[joint + 2]);
  point.xyz = point * pose;
  normal = vec4(normal, 0.0) * pose;
#endif
  mat3x4 toWorld = mat3x4(rowX, rowY, rowZ);
  vec3 world = point * toWorld;
  gl_Position = worldToClip * vec4(world, 1.0);

#if !DEPTH_ONLY
  vec3 squaredScale = rowX.xyz * rowX.xyz + rowY.xyz * rowY.xyz + rowZ.xyz * rowZ.xyz;
  normal = normalize(vec4(normal / squaredScale, 0.0) * toWorld);
  float sunward = dot(normal, toSun);
  vec3 light = mix(groundLight, skyLight, normal.y * 0.5 + 0.5);
  // Sunlight thrown back from the land keeps the shaded side of things warm and in shape.
  light += sunColor * (max(-sunward, 0.0) * 0.16);
#if LAMP_LIT
  light += Lamplight(world, normal);
#endif
  float depth = max(distance(world, eye) - hazeStart, 0.0);
  float haze = tint.a * depth / (depth + hazeDepth);
  float glow = normalAndGlow.a;
  vec3 surface = colorAndJoint.rgb * tint.rgb * (1.0 - haze);
  vec3 direct = surface * sunColor * (max(sunward, 0.0) * (1.0 - glow));
  color = surface * mix(light, vec3(1.0), glow) + hazeColor * haze;
#if SHADOWED
  // Some sun gets into every shadow, or the woods would be as dark as night.
  color += direct * 0.25;
  sunlight = direct * 0.75;
  onMap = (worldToMap * vec4(world + normal * normalOffset, 1.0)).xyz;
#else
  color += direct;
#endif
#endif
})";

// The four shadow lookups sit on a slightly turned cross around the point, so an edge crosses them
// one after another and looks softer. The fade is 0 up to a squared distance of two thirds from
// the centre, 0.5 at five sixths and 1 at the surface, where the point counts as fully sunlit.
constexpr std::string_view kFragmentSource = R"(
#if DEPTH_ONLY
void main() {}
#else
in vec3 color;
out vec4 pixel;

#if SHADOWED
uniform highp sampler2DShadow shadowMap;
in vec3 sunlight, onMap;

float Sunshine() {
  const vec3 across = vec3(0.6, 0.3, 0.0) / float(MAP_SIZE);
  const vec3 along = vec3(-across.y, across.x, 0.0);
  float lit = texture(shadowMap, onMap + across) + texture(shadowMap, onMap - across) +
              texture(shadowMap, onMap + along) + texture(shadowMap, onMap - along);
  // Shadows thin out towards the surface of the sphere that the map covers.
  vec3 offCenter = (onMap - 0.5) * vec3(2.0, 2.0, 2.0 * float(MAP_ELONGATION));
  float fade = clamp(dot(offCenter, offCenter) * 3.0 - 2.0, 0.0, 1.0);
  return mix(lit * 0.25, 1.0, fade);
}

void main() { pixel = vec4(color + sunlight * Sunshine(), 1.0); }
#else
void main() { pixel = vec4(color, 1.0); }
#endif
#endif
)";

// A feature that is on yields its own bit, such as 4 for SHADOWED, which is enough because the
// sources merely test for non-zero. MOST_JOINTS and MOST_LAMPS size arrays and so must print as
// whole numbers.
std::string Preamble(unsigned features) {
  const std::pair<const char*, double> definitions[] = {
      {"POSED", features & MeshShader::kPosed},
      {"LAMP_LIT", features & MeshShader::kLampLit},
      {"SHADOWED", features & MeshShader::kShadowed},
      {"DEPTH_ONLY", features & MeshShader::kDepthOnly},
      {"MOST_JOINTS", kMostJoints},
      {"MOST_LAMPS", kMostLampsOnAMesh},
      {"MAP_SIZE", ShadowMap::kSize},
      {"MAP_ELONGATION", ShadowMap::Elongation()},
  };
  std::string text;
  for (const auto& [name, value] : definitions) text += fmt::format("#define {} {}\n", name, value);
  return text;
}

}  // namespace

// program_ is declared ahead of the locations in the class, so it is built before they are looked
// up.
MeshShader::MeshShader(unsigned features)
    : program_(kVertexSource, kFragmentSource, Preamble(features)),
      lamps_(program_.Uniform("lamps")),
      lampCount_(program_.Uniform("lampCount")),
      joints_(program_.Uniform("joints")) {}

void MeshShader::SetSurroundings(const View& view, const Lighting& lighting, const ShadowMap* shadows) const {
  program_.Set("worldToClip", view.worldToClip);
  program_.Set("eye", view.eye.position);
  program_.Set("toSun", lighting.toSun);
  program_.Set("sunColor", lighting.sunColor);
  program_.Set("skyLight", Rgb(lighting.air.skyLight));
  program_.Set("groundLight", Rgb(lighting.air.groundLight));
  program_.Set("hazeColor", Rgb(lighting.air.horizon));
  program_.Set("hazeStart", lighting.air.hazeStart);
  program_.Set("hazeDepth", lighting.HazeDepth());
  // The two uniforms below are declared in shadowed variants alone, so null suits the rest.
  if (!shadows) return;
  program_.Set("worldToMap", shadows->WorldToMap());
  program_.Set("normalOffset", shadows->NormalOffset());
}

// Bit i of the set picks lamp i of the lighting, and the picked lamps are packed to the front:
// bits 0 and 2 fill slots 0 and 1 with a count of 2. After 16 lamps the rest are dropped in list
// order, not by distance.
void MeshShader::SetLamps(const Lighting& lighting, LampSet lamps) const {
  std::array<Vec4, 2 * kMostLampsOnAMesh> values;
  int count = 0;
  for (size_t i = 0; i < lighting.lamps.size() && count < int{kMostLampsOnAMesh}; ++i) {
    if (!(lamps >> i & 1)) continue;
    const Lighting::Lamp& lamp = lighting.lamps[i];
    // The range must not be zero. With a range of 10 the stored value is 0.01, so at distance 5
    // the falloff is 1 - 25 * 0.01 = 0.75 before the shader squares it, and at 10 it reaches zero.
    values[2 * count] = Vec4(lamp.position, 1 / (lamp.range * lamp.range));
    values[2 * count + 1] = Vec4(lamp.color, 0);
    ++count;
  }
  glUniform4fv(lamps_, 2 * count, &values[0].x);
  glUniform1i(lampCount_, count);
}

void MeshShader::SetPose(std::span<const Mat4> pose) const {
  std::array<Vec4, 3 * kMostJoints> rows;
  // Every slot is written, so nothing is left of the figure drawn before. Joints beyond the pose
  // get the identity and leave their vertices where the mesh has them; matrices beyond the 32nd
  // are ignored.
  for (size_t joint = 0; joint < kMostJoints; ++joint) {
    const Mat4 transposed = joint < pose.size() ? glm::transpose(pose[joint]) : Mat4(1);
    for (int row = 0; row < 3; ++row) rows[3 * joint + row] = transposed[row];
  }
  glUniform4fv(joints_, rows.size(), &rows[0].x);
}

}  // namespace valley
