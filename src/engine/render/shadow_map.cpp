#include "engine/render/shadow_map.h"

#include <algorithm>

namespace valley {
namespace {

// Shadows show within a sphere that lies mostly in front of the camera.
constexpr float kRadius = 42;
constexpr float kHalfDepth = 100;
constexpr float kLead = 30;  // from the camera to the middle of the sphere
constexpr float kTexel = 2 * kRadius / ShadowMap::kSize;

// How far below the foot of a caster the ground is still expected, and the sine of the lowest sun expected.
constexpr float kDropBelowCaster = 3;
constexpr float kLowestSun = 0.15f;

// In texels. The slope and normal offsets alone keep lit faces clean, so a light may take the rest away.
constexpr float kSlopeOffset = 1.5f;
constexpr float kNormalOffset = 1.2f;
constexpr float kDepthBias = 1.5f;

}  // namespace

ShadowMap::ShadowMap() {
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSize, kSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void ShadowMap::Begin(const View& camera, const Lighting& lighting) {
  // The map moves by whole texels, or the edges of shadows would crawl as the camera moves.
  const Quat facing = LookRotation(-lighting.toSun);
  const Vec3 ahead = camera.eye.position + camera.eye.rotation * kForward * kLead;
  middle_ = facing * (glm::round(glm::conjugate(facing) * ahead / kTexel) * kTexel);
  toSun_ = lighting.toSun;
  cameraFrustum_ = camera.frustum;
  sunView_ = camera;
  sunView_.worldToClip = glm::inverse(Transform{middle_, facing, {kRadius, kRadius, kHalfDepth}}.Matrix());
  sunView_.frustum = Frustum(sunView_.worldToClip);

  const float bias = std::max(kDepthBias + lighting.shadowBias, 0.f) * kTexel / (2 * kHalfDepth);
  worldToMap_ = Transform{{0.5f, 0.5f, 0.5f - bias}, kNoRotation, Vec3(0.5f)}.Matrix() * sunView_.worldToClip;

  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &earlierTarget_);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, target_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  glViewport(0, 0, kSize, kSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kSlopeOffset, 1);
}

void ShadowMap::End() const {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, earlierTarget_);
  glBindTexture(GL_TEXTURE_2D, depth_);
}

bool ShadowMap::Covers(const Bounds& bounds) const { return DistanceTo(bounds, middle_) < kRadius; }

bool ShadowMap::Needs(const Bounds& bounds) const {
  const Vec3 fall = -toSun_ * (bounds.Size().y + kDropBelowCaster) / std::max(toSun_.y, kLowestSun);
  Bounds shaded = bounds;
  shaded.Add(bounds.min + fall);
  shaded.Add(bounds.max + fall);
  return Covers(shaded) && cameraFrustum_.Touches(shaded);
}

float ShadowMap::Elongation() { return kHalfDepth / kRadius; }

float ShadowMap::NormalOffset() const { return kNormalOffset * kTexel; }

}  // namespace valley
