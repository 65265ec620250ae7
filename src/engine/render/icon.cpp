/*
 * Draws a mesh into a bitmap in plain memory, at several samples per pixel. The corners are
 * turned, lit and fitted to the sample grid, the triangles are filled against a depth kept for
 * each sample, the samples are averaged into pixels, and an outline may be laid under the result.
 * Each stage needs the finished output of the one before.
 */
#include "engine/render/icon.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace valley {
namespace {

constexpr int kSamples = 3;                // along each side of a pixel
constexpr float kOutlineShare = 1.f / 80;  // of the picture's shorter side

const Vec3 kToKeyLight = glm::normalize(Vec3(-0.5f, 0.7f, -0.6f));
const Vec3 kToRimLight = glm::normalize(Vec3(0.8f, -0.2f, -0.1f));
const Vec3 kKeyLight{0.68f, 0.63f, 0.53f};
const Vec3 kRimLight{0.14f, 0.17f, 0.24f};
const Vec3 kAmbientLight{0.55f, 0.54f, 0.56f};

struct Corner {
  Vec3 position;  // in samples from the top left, and depth
  Vec3 color;
};

struct Sample {
  float depth = kInfinity;
  Rgba8 color;
};

// The normal is turned but the lights are not, so light comes from the same side of the picture
// whatever the turn. A glow of 255 leaves the vertex's own colour, unlit.
Vec3 LitColor(const Vertex& vertex, Quat turn) {
  const Vec3 normal = turn * vertex.normal;
  const Vec3 light = kAmbientLight + kKeyLight * std::max(glm::dot(normal, kToKeyLight), 0.f) +
                     kRimLight * std::max(glm::dot(normal, kToRimLight), 0.f);
  const Color color = vertex.color.ToColor();
  return Vec3(color.r, color.g, color.b) * glm::mix(light, Vec3(1), vertex.glow / 255.f);
}

std::vector<Corner> FitToPicture(const Mesh& mesh, const IconView& view) {
  std::vector<Corner> corners;
  Bounds bounds;
  for (const Vertex& vertex : mesh.vertices) {
    corners.push_back({view.turn * vertex.position, LitColor(vertex, view.turn)});
    bounds.Add(corners.back().position);
  }
  const Vec2 size(view.size * kSamples);
  // The smaller factor scales all axes, which keeps the proportions. At 128 pixels and a margin of
  // 0.06, 384 samples leave 337.92; a mesh 2 wide and 1 high gets factors 168.96 and 337.92 and is
  // scaled by 168.96. The lower limit keeps a mesh without width or height from dividing by zero.
  const Vec2 fits = size * (1 - 2 * view.margin) / glm::max(Vec2(bounds.Size()), 1e-6f);
  // Rows count downwards in the picture, so y is flipped.
  const Vec3 scale = Vec3(1, -1, 1) * std::min(fits.x, fits.y);
  for (Corner& corner : corners)
    corner.position = (corner.position - bounds.Center()) * scale + Vec3(size / 2.f, 0);
  return corners;
}

// Twice the area of the triangle, positive when it runs clockwise in the picture.
float Span(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

void FillTriangle(const Corner& a, const Corner& b, const Corner& c, PixelSize size,
                  std::vector<Sample>& samples) {
  const float area = Span(a.position, b.position, c.position);
  // Drops triangles that face away or are seen edge on, and also a NaN area, which `area <= 0`
  // would let through.
  if (!(area > 0)) return;
  const auto weightsAt = [&](Vec2 p) {
    return Vec3(Span(b.position, c.position, p), Span(c.position, a.position, p),
                Span(a.position, b.position, p)) /
           area;
  };
  const PixelSize low = glm::max(PixelSize(glm::min(a.position, glm::min(b.position, c.position))), 0);
  const PixelSize high =
      glm::min(PixelSize(glm::max(a.position, glm::max(b.position, c.position))), size - 1);
  // How much each weight changes from one sample to the next on its right, so that along a row
  // additions are enough.
  const Vec3 step =
      Vec3(b.position.y - c.position.y, c.position.y - a.position.y, a.position.y - b.position.y) / area;
  const Vec3 depths(a.position.z, b.position.z, c.position.z);
  // Neighbours overlap by this much, so that rounding opens no cracks between them.
  constexpr float kSlack = -1e-4f;

  for (int y = low.y; y <= high.y; ++y) {
    Vec3 weights = weightsAt(Vec2(low.x, y) + 0.5f);
    for (int x = low.x; x <= high.x; ++x, weights += step) {
      if (std::min({weights.x, weights.y, weights.z}) < kSlack) continue;
      Sample& sample = samples[static_cast<size_t>(y) * size.x + x];
      const float depth = glm::dot(weights, depths);
      // The view is along +z, so less depth is nearer; on a tie the earlier triangle stays.
      if (depth >= sample.depth) continue;
      const Vec3 color = a.color * weights.x + b.color * weights.y + c.color * weights.z;
      sample = {depth, Rgba8::From({color.r, color.g, color.b})};
    }
  }
}

// Averages the samples of each pixel that the mesh covers.
Bitmap Resolve(const std::vector<Sample>& samples, PixelSize size) {
  Bitmap picture(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      glm::ivec4 sum(0);
      for (int row = y * kSamples; row < (y + 1) * kSamples; ++row) {
        const Sample* first = &samples[(static_cast<size_t>(row) * size.x + x) * kSamples];
        for (const Sample* s = first; s < first + kSamples; ++s)
          sum += glm::ivec4(s->color.r, s->color.g, s->color.b, s->color.a);
      }
      if (sum.a == 0) continue;
      // Dividing by the summed alpha averages the covered samples alone, so empty ones don't
      // darken the edges. With 3 of 9 covered, the colour is the mean of those 3 and the alpha is
      // 765 / 2295, a third.
      const Vec4 mean = Vec4(sum) / static_cast<float>(sum.a);
      picture.At(x, y) = Rgba8::From({mean.r, mean.g, mean.b, sum.a / (255.f * kSamples * kSamples)});
    }
  }
  return picture;
}

// How much of each pixel lies within `width` of the shape.
std::vector<float> Widened(const Bitmap& shape, float width) {
  std::vector<float> cover(shape.pixels.size());
  const int reach = static_cast<int>(std::ceil(width));
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // Full within `width`, then fading out over one more pixel; the 255 turns alpha bytes into
      // shares. At width 1.6 an offset of 2 counts 0.6. Farther offsets go negative and lose to
      // the 0 already there.
      const float weight = std::min(width + 1 - glm::length(Vec2(dx, dy)), 1.f) / 255;
      for (int y = std::max(-dy, 0); y < std::min(shape.size.y - dy, shape.size.y); ++y) {
        for (int x = std::max(-dx, 0); x < std::min(shape.size.x - dx, shape.size.x); ++x) {
          float& here = cover[static_cast<size_t>(y) * shape.size.x + x];
          here = std::max(here, shape.At(x + dx, y + dy).a * weight);
        }
      }
    }
  }
  return cover;
}

void AddOutline(Bitmap& picture, Color outline) {
  const float width = std::max(std::min(picture.size.x, picture.size.y) * kOutlineShare, 1.f);
  // Taken before any pixel changes, so that the outline does not spread from itself.
  const std::vector<float> cover = Widened(picture, width);
  for (size_t i = 0; i < cover.size(); ++i) {
    if (cover[i] <= 0) continue;
    const Color over = picture.pixels[i].ToColor();
    // Lays the picture over the outline. With a picture alpha of 0.5, an outline alpha of 0.85 and
    // full cover, this is 0.925, and the picture's colour weighs 0.5 / 0.925, about 0.54. It is
    // above 0 because the cover and the outline's alpha are.
    const float alpha = over.a + (1 - over.a) * outline.a * cover[i];
    picture.pixels[i] = Rgba8::From(Mix(outline, over, over.a / alpha).WithAlpha(alpha));
  }
}

}  // namespace

Bitmap RenderIcon(const Mesh& mesh, const IconView& view) {
  const std::vector<Corner> corners = FitToPicture(mesh, view);
  const PixelSize size = view.size * kSamples;
  std::vector<Sample> samples(static_cast<size_t>(size.x) * size.y);
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    FillTriangle(corners[mesh.indices[i]], corners[mesh.indices[i + 1]], corners[mesh.indices[i + 2]], size,
                 samples);
  }
  Bitmap picture = Resolve(samples, view.size);
  if (view.outline.a > 0) AddOutline(picture, view.outline);
  return picture;
}

}  // namespace valley
