#include <cmath>

#include "art/props/building.h"
#include "art/props/parts.h"

namespace valley::art {
namespace {

using namespace palette;

constexpr float kNearRange = 28, kMiddleRange = 90;
constexpr float kTimberWidth = 0.2f;
constexpr Color kFrame = Mix(kWoodDark, kWood, 0.2f);

// A timber that stands `proud` of the wall. From afar its sides are left out.
void Timber(MeshBuilder& b, Detail detail, Vec2 from, Vec2 to, float proud, float width = kTimberWidth) {
  const Vec2 along = glm::normalize(to - from), half = Vec2(along.y, -along.x) * (width / 2);
  const Color color = Weathered(b, kFrame);
  b.Face({{from - half, proud}, {from + half, proud}, {to + half, proud}, {to - half, proud}}, color);
  if (detail != Detail::Near) return;
  b.Face({{from + half, proud}, {from + half, 0}, {to + half, 0}, {to + half, proud}}, color);
  b.Face({{from - half, 0}, {from - half, proud}, {to - half, proud}, {to - half, 0}}, color);
}

void Frame(MeshBuilder& b, Detail detail, Vec2 size, std::string_view bays) {
  constexpr float kPost = 0.07f, kPlate = 0.09f, kBrace = 0.035f, kRail = 0.05f, kRailHeight = 0.85f;
  const float half = size.x / 2, bay = size.x / bays.size();
  for (const float y : {0.1f, size.y - 0.1f})
    Timber(b, detail, {-half - kPlate, y}, {half + kPlate, y}, kPlate);
  for (const float x : {0.06f - half, half - 0.06f}) Timber(b, detail, {x, 0}, {x, size.y}, kPost, 0.26f);
  for (size_t i = 0; i < bays.size(); ++i) {
    const float left = i * bay - half, right = left + bay;
    const char letter = bays[i];
    if (i > 0) Timber(b, detail, {left, 0}, {left, size.y}, kPost);
    if (letter == '<' || letter == 'x')
      Timber(b, detail, {left, 0.1f}, {right, size.y - 0.1f}, kBrace, 0.16f);
    if (letter == '>' || letter == 'x') Timber(b, detail, {right, 0.1f}, {left, size.y - 0.1f}, kRail, 0.16f);
    if (std::string_view("wfb.").find(letter) != std::string_view::npos)
      Timber(b, detail, {left, kRailHeight}, {right, kRailHeight}, kRail, 0.15f);
  }
}

// Uneven blocks in courses, with the wall behind them showing as mortar.
void Stones(MeshBuilder& b, Detail detail, Vec2 size, Color color) {
  constexpr float kJoint = 0.022f, kProud = 0.025f;
  const int courses = std::max(1, static_cast<int>(std::round(size.y / 0.55f)));
  const float height = size.y / courses, end = size.x / 2;
  for (int course = 0; course < courses; ++course) {
    const float low = course * height + kJoint, high = low + height - 2 * kJoint;
    for (float left = -end, right; left < end; left = right) {
      right = left + b.random.Real(0.65f, 1.35f);
      if (right > end - 0.35f) right = end;
      const Color warm = Mix(color, kDirt, b.random.Real(0, 0.22f)), stone = Weathered(b, warm, 0.09f);
      const float lean = b.random.Real(0, 0.035f), x0 = left + kJoint, x1 = right - kJoint;
      if (detail != Detail::Near && b.random.Chance(0.8f)) continue;
      b.Face({{x0, low + lean, kProud},
              {x1, low, kProud},
              {x1 - lean, high, kProud},
              {x0 + lean, high - lean, kProud}},
             stone);
    }
  }
}

// `narrowing` is the share of its width that the wall has lost at its top.
void Logs(MeshBuilder& b, Vec2 size, float narrowing) {
  const int count = static_cast<int>(size.y / 0.36f);
  const float thickness = size.y / count;
  for (int i = 0; i < count; ++i) {
    const float y = (i + 0.5f) * thickness, jut = narrowing > 0 ? -0.15f : b.random.Real(0.25f, 0.42f);
    const float half = size.x / 2 * (1 - narrowing * y / size.y) + jut;
    if (half > 0) Log(b, {-half, y, -0.12f}, {half, y, -0.12f}, thickness * 0.6f);
  }
}

void Planks(MeshBuilder& b, Vec2 size, Color color, float narrowing) {
  const int count = 2 * static_cast<int>(size.x / 0.8f);
  const auto top = [&](float x) {
    return Vec3(x, size.y * (1 - narrowing * std::abs(x) * 2 / size.x), 0.02f);
  };
  for (int i = 0; i < count; ++i) {
    const float left = size.x * i / count - size.x / 2 + 0.015f, right = left + size.x / count - 0.03f;
    b.Face({{left, 0, 0.02f}, {right, 0, 0.02f}, top(right), top(left)}, Weathered(b, color));
  }
}

// Of what lies behind the stones or boards, or from afar stands in for them.
Color Backing(const WallStyle& style, Detail detail) {
  if (style.walling == Walling::Timber)
    return detail == Detail::Far ? Mix(style.color, kFrame, 0.2f) : style.color;
  return style.color.Shaded(detail == Detail::Near ? 0.7f : 0.95f);
}

void ShadeUnderEaves(Shape wall, float height) {
  wall.Paint([=](Vec3 corner, Color color) { return Mix(color, color.Shaded(0.84f), corner.y / height); });
}

}  // namespace

Model AtEachDistance(const std::function<void(MeshBuilder&, Detail)>& build, int seed) {
  const auto mesh = [&](Detail detail) {
    MeshBuilder b(seed);
    build(b, detail);
    b.All().ShadeFoot(0.5f, 0.75f);
    return b.Finish();
  };
  return {{mesh(Detail::Near), kNearRange}, {mesh(Detail::Middle), kMiddleRange}, {mesh(Detail::Far)}};
}

Shape Wall(MeshBuilder& b, Detail detail, Vec2 size, const WallStyle& style, std::string_view bays) {
  return b.Group([&] {
    ShadeUnderEaves(Panel(b, size, Backing(style, detail), {0, size.y / 2, 0}), size.y);
    if (detail == Detail::Far) return;
    switch (style.walling) {
      case Walling::Timber: Frame(b, detail, size, bays); break;
      case Walling::Stone: Stones(b, detail, size, style.color); break;
      case Walling::Logs: Logs(b, size, 0); break;
      case Walling::Planks:
        if (detail == Detail::Near) Planks(b, size, style.color, 0);
        Frame(b, detail, size, bays);
    }
    const float proud = style.walling == Walling::Logs ? 0.1f : 0.03f;
    for (size_t i = 0; i < bays.size(); ++i)
      Opening(b, detail, bays[i], style.paint).Move({((i + 0.5f) / bays.size() - 0.5f) * size.x, 0, proud});
  });
}

Shape Gable(MeshBuilder& b, Detail detail, Vec2 size, const WallStyle& style) {
  const float half = size.x / 2;
  return b.Group([&] {
    const Color color = style.walling == Walling::Stone ? style.color : Backing(style, detail);
    ShadeUnderEaves(b.Triangle({-half, 0, 0}, {half, 0, 0}, {0, size.y, 0}, color), size.y);
    if (detail == Detail::Far || style.walling == Walling::Stone) return;
    if (style.walling == Walling::Logs) return Logs(b, size, 1);
    if (style.walling == Walling::Planks && detail == Detail::Near) Planks(b, size, style.color, 1);
    const float collar = size.y * 0.58f, post = half * 0.3f;
    Timber(b, detail, {-half * 0.42f, collar}, {half * 0.42f, collar}, 0.09f);
    Timber(b, detail, {0, collar}, {0, size.y}, 0.07f);
    for (const float side : {-1, 1}) {
      Timber(b, detail, {side * post, 0}, {side * post, collar}, 0.07f);
      Timber(b, detail, {side * half * 0.7f, 0}, {side * post, collar * 0.8f}, 0.05f, 0.15f);
    }
    if (size.y > 2.2f) Opening(b, detail, 's', style.paint).Move({0, collar / 2 - 1.5f, 0.02f});
  });
}

Shape Walls(MeshBuilder& b, Detail detail, Vec3 size, const WallStyle& style, const Bays& bays) {
  return b.Group([&] {
    Wall(b, detail, {size.x, size.y}, style, bays.front).Move(kForward * size.z * 0.5f);
    Wall(b, detail, {size.x, size.y}, style, bays.back).Move(kForward * size.z * 0.5f).Turn({0, 180, 0});
    for (const float yaw : {90, 270})
      Wall(b, detail, {size.z, size.y}, style, bays.sides).Move(kForward * size.x * 0.5f).Turn({0, yaw, 0});
  });
}

}  // namespace valley::art
