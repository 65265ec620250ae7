#include "engine/render/shadow_map.h"

#include <algorithm>

namespace valley {
namespace {

constexpr float kHalfWidth = 52;
constexpr float kHalfDepth = 140;
constexpr float kLead = 30;  // from the camera to the middle of the map
constexpr float kTexel = 2 * kHalfWidth / ShadowMap::kSize;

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
  const Vec3 ahead = camera.eye.position + camera.eye.rotation * kForward * Vec3(kLead, 0, kLead);
  const Vec3 middle = facing * (glm::round(glm::conjugate(facing) * ahead / kTexel) * kTexel);
  sunView_ = camera;
  sunView_.worldToClip = glm::inverse(Transform{middle, facing, {kHalfWidth, kHalfWidth, kHalfDepth}}.Matrix());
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

float ShadowMap::NormalOffset() const { return kNormalOffset * kTexel; }

}  // namespace valley
