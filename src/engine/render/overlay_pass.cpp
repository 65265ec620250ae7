/*
 * Draws flat quads over the picture, in list order, with later ones covering earlier ones. Upload
 * turns the whole list into triangles in one buffer, and Draw then walks it in runs that share a
 * bitmap and a way of sampling. Colours are premultiplied by alpha throughout, which the blending
 * set up by the caller has to match.
 */
#include "engine/render/overlay_pass.h"

#include <cstddef>
#include <vector>

namespace valley {
namespace {

// With more texels than this to a pixel, plain filtering starts to skip some.
constexpr float kShrunkFrom = 1.5f;

// One vertex as it lies in the buffer; the attributes set in the constructor follow this layout.
struct Corner {
  Vec2 clip;
  Vec2 uv;
  Rgba8 color;
};

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec2 clip;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
flat out vec4 color;

void main() {
  gl_Position = vec4(clip, 0.0, 1.0);
  uv = cornerUv;
  color = vec4(cornerColor.rgb * cornerColor.a, cornerColor.a);
})";

constexpr std::string_view kFragmentSource = R"(
uniform sampler2D bitmap;
in vec2 uv;
flat in vec4 color;
out vec4 pixel;

void main() {
#ifdef TEXTURED
  // The bias leans towards the sharper of the two nearest sizes.
  pixel = color * texture(bitmap, uv, -0.3);
#else
  pixel = color;
#endif
})";

// Adding 127 rounds to the nearest value: a channel of 100 at alpha 130 gives 13127 / 255 = 51,
// where plain division would give 50.
Rgba8 Premultiplied(Rgba8 pixel) {
  const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

OverlayPass::Texture::Texture(const Bitmap& bitmap) {
  std::vector<Rgba8> pixels = bitmap.pixels;
  for (Rgba8& pixel : pixels) pixel = Premultiplied(pixel);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  // The smaller sizes are averaged from pixels that are already premultiplied. Every texture has
  // them, so it works with any of the samplers.
  glGenerateMipmap(GL_TEXTURE_2D);
}

OverlayPass::OverlayPass()
    : plain_(kVertexSource, kFragmentSource), textured_(kVertexSource, kFragmentSource, "#define TEXTURED") {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  SetAttribute(0, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, clip));
  SetAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
  // The index is read as Sampling bits: sampler 5 repeats across and reads the smaller sizes.
  for (unsigned sampling = 0; sampling < samplers_.size(); ++sampling) {
    const GLuint sampler = samplers_[sampling];
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, sampling & kRepeatsAcross ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, sampling & kRepeatsDown ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                        sampling & kShrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
}

void OverlayPass::Draw(const DrawList& list, PixelSize size, RenderStats& stats) {
  textures_.DropOrphans();
  Upload(list, size);
  const std::vector<DrawList::Quad>& quads = list.quads;
  // Runs are never merged across a different quad, since that would change what covers what:
  // bitmaps A, A, B, A take three calls. The first quad of a run matches itself, so end moves on
  // each time.
  for (size_t first = 0, end = 0; first < quads.size(); first = end) {
    const BitmapRef& bitmap = quads[first].bitmap;
    const unsigned sampling = SamplingOf(quads[first]);
    while (end < quads.size() && quads[end].bitmap == bitmap && SamplingOf(quads[end]) == sampling) ++end;

    if (bitmap) {
      glBindTexture(GL_TEXTURE_2D, textures_.Get(bitmap).name);
      glBindSampler(0, samplers_[sampling]);
    }
    (bitmap ? textured_ : plain_).Use();
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(6 * first), static_cast<GLsizei>(6 * (end - first)));
    stats.CountDraw(2 * (end - first));
  }
  // A bound sampler overrides the settings of the texture itself, so it must not stay bound for
  // the passes that follow.
  glBindSampler(0, 0);
}

unsigned OverlayPass::SamplingOf(const DrawList::Quad& quad) {
  // All quads without a bitmap get the same value, so neighbours join into one run.
  if (!quad.bitmap) return 0;
  // A mirrored quad has its uv corners swapped, hence the sorting.
  const Vec2 low = glm::min(quad.uv.min, quad.uv.max), high = glm::max(quad.uv.min, quad.uv.max);
  const Vec2 texels = (high - low) * Vec2(quad.bitmap->size);
  const Vec2 mostTexels = glm::abs(quad.area.Size()) * kShrunkFrom;
  unsigned sampling = 0;
  if (low.x < 0 || high.x > 1) sampling |= kRepeatsAcross;
  if (low.y < 0 || high.y > 1) sampling |= kRepeatsDown;
  // Both directions have to shrink. A bitmap 64 texels square, shown whole on 40 by 40 pixels,
  // exceeds the limit of 60 and counts as shrunk; on 50 by 50 the limit is 75 and it does not.
  if (texels.x > mostTexels.x && texels.y > mostTexels.y) sampling |= kShrunk;
  return sampling;
}

void OverlayPass::Upload(const DrawList& list, PixelSize size) const {
  std::vector<Corner> corners;
  corners.reserve(6 * list.quads.size());
  for (const DrawList::Quad& quad : list.quads) {
    const Rgba8 color = Rgba8::From(quad.color);
    for (const Vec2 corner : kQuadCorners) {
      // Pixels count down from the top while clip space counts up: on a picture of 800 by 600, the
      // point (200, 0) becomes (-0.5, 1). The size must not be zero.
      const Vec2 share = glm::mix(quad.area.min, quad.area.max, corner) / Vec2(size);
      corners.push_back(
          {{share.x * 2 - 1, 1 - share.y * 2}, glm::mix(quad.uv.min, quad.uv.max, corner), color});
    }
  }
  // The layout stays bound for the draw calls that follow in Draw.
  glBindVertexArray(layout_);
  Fill(GL_ARRAY_BUFFER, corners_, corners, GL_STREAM_DRAW);
}

}  // namespace valley
