#include "engine/render/sprite_pass.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"

namespace valley {
namespace {

// A ground shadow is pulled along the line of sight until it is this share of its radius higher up. It then
// looks the same, but shows on ground that slopes by as much.
constexpr float kShadowLift = 0.4f;
constexpr float kLongestShadowPull = 3;  // radii
constexpr float kShadowFadeStart = 35, kShadowFadeEnd = 55;
// A soft disc looks smaller than it is.
constexpr float kSoftSpread = 1.3f;

// Radii in the sky, one unit from the eye.
constexpr float kSunRadius = 0.042f;
constexpr float kHaloRadius = 0.15f;

// Particles fade as they come this close, in their own sizes, before they can blind the camera.
constexpr float kNearFadeStart = 1.5f, kNearFadeEnd = 0.5f;
constexpr float kFarFadeShare = 0.8f;
// Glowing particles hide a little of what is behind them, or by day every flame would add up to white.
constexpr float kGlowCover = 0.4f;

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec4 clip;
layout(location = 1) in vec3 cornerDisc;
layout(location = 2) in vec4 cornerColor;
out vec3 disc;
flat out vec4 color;

void main() {
  gl_Position = clip;
  disc = cornerDisc;
  color = cornerColor;
})";

constexpr std::string_view kFragmentSource = R"(
in vec3 disc;
flat in vec4 color;
out vec4 pixel;

void main() {
  float cover = clamp((1.0 - dot(disc.xy, disc.xy)) * disc.z, 0.0, 1.0);
  pixel = color * (cover * cover);
})";

struct Speck {
  Vec3 position;
  float radius;
  Vec4 color;
  float distance;
};

void AddSpecks(const ParticleEmitter& emitter, const Moment& moment, const View& view,
               const Lighting& lighting, std::vector<Speck>& specks) {
  const ParticleStyle& style = emitter.style;
  const float remoteness = Distance(emitter.Position(), view.eye.position) / view.reachScale;
  if (remoteness >= style.visibleUpTo) return;
  const float farFade = 1 - glm::smoothstep(style.visibleUpTo * kFarFadeShare, style.visibleUpTo, remoteness);

  for (const Particle& particle : emitter.Particles(moment.Lag())) {
    const float radius = particle.size / 2 * kSoftSpread;
    if (radius <= 0 || !view.Sees(BoundsAround(particle.position, radius))) continue;
    const float distance = Distance(particle.position, view.eye.position);
    const float nearFade = glm::smoothstep(kNearFadeEnd, kNearFadeStart, distance / particle.size);
    const float alpha = particle.color.a * farFade * nearFade;
    if (alpha <= 0) continue;
    const float haze = lighting.HazeAt(distance);
    const Vec4 color = style.glows ? Vec4(Rgb(particle.color) * (1 - haze), kGlowCover)
                                   : Vec4(Rgb(Mix(particle.color, lighting.air.horizon, haze)), 1);
    specks.push_back({particle.position, radius, color * alpha, distance});
  }
}

}  // namespace

SpritePass::SpritePass() : program_(kVertexSource, kFragmentSource) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  SetAttribute(0, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, clip));
  SetAttribute(1, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, disc));
  SetAttribute(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, color));
}

template <class ToClip>
void SpritePass::AddDisc(Vec4 color, float hardness, ToClip&& toClip) {
  for (const Vec2 corner : kQuadCorners) {
    const Vec2 onDisc = corner * 2.f - 1.f;
    corners_.push_back({toClip(onDisc), Vec3(onDisc, hardness), color});
  }
}

void SpritePass::AddGroundShadows(const std::vector<Sighting>& sightings, const View& view, float darkness) {
  for (const Sighting& sighting : sightings) {
    const float radius = sighting.drawable->groundShadow * kSoftSpread;
    if (radius <= 0 || sighting.distance >= kShadowFadeEnd) continue;
    const Vec3 center = sighting.drawable->ShadowCenter();
    const Vec3 toEye = view.eye.position - center;
    const float lifted = kShadowLift * radius / std::max(toEye.y, 0.01f);
    const float pull = std::min({lifted, kLongestShadowPull * radius / (glm::length(toEye) + 0.01f), 0.5f});
    const float fade = 1 - glm::smoothstep(kShadowFadeStart, kShadowFadeEnd, sighting.distance);
    AddDisc({0, 0, 0, darkness * fade}, 1.2f, [&](Vec2 onDisc) {
      const Vec3 onGround = center + Vec3(onDisc.x, 0, onDisc.y) * radius;
      return view.worldToClip * Vec4(glm::mix(onGround, view.eye.position, pull), 1);
    });
  }
}

void SpritePass::AddSun(const View& view, const Lighting& lighting) {
  Vec4 center = view.worldToClip * Vec4(lighting.toSun, 0);
  if (center.w <= 0) return;
  // A hair short of the far plane, so that rounding never clips it.
  center.z = center.w * 0.999999f;
  // Laid flat on the picture, it stays round even in a corner.
  const auto inTheSky = [&](float radius) {
    return [&, radius](Vec2 onDisc) {
      return center + Vec4(onDisc * radius * center.w / view.halfExtent, 0, 0);
    };
  };
  AddDisc(Vec4(1, 0.95f, 0.76f, 1) * 0.8f, 1, inTheSky(kHaloRadius));
  AddDisc({1, 1, 0.96f, 1}, 4, inTheSky(kSunRadius));
}

void SpritePass::AddParticles(const Scene& scene, const Moment& moment, const View& view,
                              const Lighting& lighting) {
  std::vector<Speck> specks;
  scene.ForEach<ParticleEmitter>([&](const ParticleEmitter& emitter) {
    if (emitter.IsLive() && view.layers.Has(emitter.Object().GetLayer())) {
      AddSpecks(emitter, moment, view, lighting, specks);
    }
  });
  std::ranges::sort(specks, std::greater(), &Speck::distance);

  const Vec4 right = view.worldToClip * Vec4(view.eye.rotation * kRight, 0);
  const Vec4 up = view.worldToClip * Vec4(view.eye.rotation * kUp, 0);
  for (const Speck& speck : specks) {
    const Vec4 center = view.worldToClip * Vec4(speck.position, 1);
    AddDisc(speck.color, 1,
            [&](Vec2 onDisc) { return center + (right * onDisc.x + up * onDisc.y) * speck.radius; });
  }
}

void SpritePass::Draw(RenderStats& stats) {
  if (corners_.empty()) return;
  program_.Use();
  glBindVertexArray(layout_);
  Fill(GL_ARRAY_BUFFER, buffer_, corners_, GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
  stats.CountDraw(corners_.size() / 3);
  corners_.clear();
}

}  // namespace valley
