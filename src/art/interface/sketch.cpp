/*
 * Builds shapes as functions from a point to its distance from the edge, and paints them. The
 * makers and operators return closures that hold their parts by value, so a combined figure owns
 * what it needs. Distances are worked out when Paint samples the figure at the centre of each
 * pixel.
 */
#include "art/interface/sketch.h"

#include <cmath>

namespace valley::art::sketch {
namespace {

float ToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // Clamped so that a point past an end is measured to that end. `from` and `to` must differ, or
  // this is 0 / 0.
  const float t = glm::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.f, 1.f);
  return glm::distance(point, from + along * t);
}

Vec2 Clockwise(Vec2 v, float degrees) {
  const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

Figure Disc(Vec2 center, float radius) {
  return [=](Vec2 p) { return glm::distance(p, center) - radius; };
}

Figure RoundBox(Vec2 center, Vec2 size, float corner) {
  return [=](Vec2 p) {
    // Measured from a box smaller by `corner`. For size (20, 10), corner 2 and a point (11, 7) off
    // the centre it is (3, 4), so the distance is 5 - 2 = 3.
    const Vec2 beyond = glm::abs(p - center) - size / 2.f + corner;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - corner;
  };
}

Figure Stroke(std::vector<Vec2> points, float width) {
  return [points = std::move(points), width](Vec2 p) {
    float nearest = kInfinity;
    for (size_t i = 1; i < points.size(); ++i)
      nearest = std::min(nearest, ToSegment(p, points[i - 1], points[i]));
    return nearest - width / 2;
  };
}

Figure Polygon(std::vector<Vec2> corners) {
  return [corners = std::move(corners)](Vec2 p) {
    float nearest = kInfinity;
    bool inside = false;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
      nearest = std::min(nearest, ToSegment(p, a, b));
      // Counts the edges to the right of the point; an odd count means inside, whichever way the
      // corners run. The first test leaves level edges out, so the division never meets a zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    return inside ? -nearest : nearest;
  };
}

Figure Star(Vec2 center, int points, float inner, float outer) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 2 * points; ++i)
    corners.push_back(center + Clockwise({0, i % 2 ? -inner : -outer}, 180.f * i / points));
  return Polygon(std::move(corners));
}

Figure operator+(Figure a, Figure b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

Figure operator-(Figure a, Figure b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), -b(p)); };
}

Figure Grown(Figure figure, float by) {
  return [figure = std::move(figure), by](Vec2 p) { return figure(p) - by; };
}

Figure Turned(Figure figure, Vec2 pivot, float degrees) {
  return [figure = std::move(figure), pivot, degrees](Vec2 p) {
    // Turning the point back turns the figure forward.
    return figure(pivot + Clockwise(p - pivot, -degrees));
  };
}

void Paint(Bitmap& picture, const Figure& figure, const std::function<Color(Vec2, float)>& ink, float unit) {
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      const Vec2 point = (Vec2(x, y) + 0.5f) / unit;
      // Half covered on the edge itself, fully from half a pixel inside.
      const float depth = -figure(point), cover = std::min(depth * unit + 0.5f, 1.f);
      if (cover <= 0) continue;
      const Color over = ink(point, depth), under = picture.At(x, y).ToColor();
      const float share = over.a * cover, alpha = share + under.a * (1 - share);
      // Dividing by `alpha` keeps a clear picture's own colour out of the blend: over nothing, a
      // share of 0.5 gives alpha 0.5 and a ratio of 1. With alpha 0 there would be a division by
      // zero.
      if (alpha > 0) picture.At(x, y) = Rgba8::From(Mix(under, over, share / alpha).WithAlpha(alpha));
    }
  }
}

void Paint(Bitmap& picture, const Figure& figure, Color color, float unit) {
  Paint(
      picture, figure, [=](Vec2, float) { return color; }, unit);
}

}  // namespace valley::art::sketch
