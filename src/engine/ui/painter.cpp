#include "engine/ui/painter.h"

#include <algorithm>
#include <cmath>

namespace valley {
namespace {

constexpr Color kGlow{1, 0.95f, 0.8f, 0.16f};
// Where pale light would hardly show, on parchment and the like, a surface glows with gold.
constexpr Color kGoldGlow{1, 0.78f, 0.36f, 0.45f};
constexpr float kLeastChange = 0.06f;  // of the channel that a glow moves the most

// How far a glow moves the colour of a surface, on the channel where it moves it most. A sprite is judged by
// its colour on the whole, dark rims and all, so this asks what the light does rather than how pale the
// surface is: a pale card whose rim brings it just under any line of paleness would hardly light up.
float ChangeBy(Color glow, Color surface) {
  return glow.a *
         std::max({std::abs(glow.r - surface.r), std::abs(glow.g - surface.g), std::abs(glow.b - surface.b)});
}

Color GlowOver(Color surface) {
  const Color glow = ChangeBy(kGlow, surface) >= kLeastChange ? kGlow : kGoldGlow;
  return glow.WithAlpha(glow.a * surface.a);
}
constexpr float kRimWidth = 1.5f;
constexpr float kTextBackingAlpha = 0.8f;
constexpr float kTextBackingEms = 0.06f;  // how far a shadow or an outline reaches

// A white shape, from how many pixels deep within it each point lies.
BitmapRef MakeShape(PixelSize size, const auto& depthAt) {
  auto bitmap = std::make_shared<Bitmap>(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      bitmap->At(x, y) = Rgba8::From(kWhite.WithAlpha(depthAt(Vec2(x, y) + 0.5f) + 0.5f));
    }
  }
  return bitmap;
}

// The corners of a rounded rectangle or of its rim, with a straight piece between them to stretch.
BitmapRef MakeDisc(int radius, int rimWidth) {
  constexpr int kStraight = 4;
  const Vec2 center(radius + kStraight / 2.f);
  return MakeShape(PixelSize(2 * radius + kStraight), [&](Vec2 point) {
    const float depth = radius - glm::length(glm::max(glm::abs(point - center) - kStraight / 2.f, 0.f));
    return rimWidth > 0 ? std::min(depth, rimWidth - depth) : depth;
  });
}

BitmapRef MakeDownArrow(PixelSize size) {
  const Vec2 tip(size.x / 2.f, size.y);
  const Vec2 inward = -glm::normalize(Vec2(tip.y, tip.x));
  return MakeShape(size, [&](Vec2 point) {
    return glm::dot({std::abs(point.x - tip.x), point.y - tip.y}, inward);
  });
}

Painter::Silhouette MakeSilhouette(const Bitmap& sprite) {
  auto bitmap = std::make_shared<Bitmap>(sprite);
  Color sum{0, 0, 0, 0};
  for (Rgba8& pixel : bitmap->pixels) {
    const Color color = pixel.ToColor();
    sum = {sum.r + color.r * color.a, sum.g + color.g * color.a, sum.b + color.b * color.a, sum.a + color.a};
    pixel = {255, 255, 255, pixel.a};
  }
  const float cover = std::max(sum.a, 1e-6f);
  return {bitmap, {sum.r / cover, sum.g / cover, sum.b / cover, 1}};
}

float HalfOfShorterSide(const Rect& rect) { return std::floor(std::min(rect.Size().x, rect.Size().y) / 2); }

}  // namespace

Typeface& Painter::GetTypeface() { return typeface_ ? *typeface_ : typeface_.emplace(); }

void Painter::BeginPicture(float pixelsPerUnit) {
  if (typeface_ && pixelsPerUnit != pixelsPerUnit_) {
    for (const bool bold : {false, true}) typeface_->Weight(bold).ForgetImages();
  }
  pixelsPerUnit_ = pixelsPerUnit;
  list_.quads.clear();
}

void Painter::Paint(const Placement& placement, const Feedback& feedback) {
  clip_ = ToPixels(placement.clip);
  feedback_ = feedback;
  placement.widget->Paint(*this, placement);
}

DrawList Painter::EndPicture() {
  letterings_.Age();
  discs_.Age();
  arrows_.Age();
  silhouettes_.Age();
  return std::move(list_);
}

Rect Painter::ToPixels(const Rect& area) const {
  return {glm::round(area.min * pixelsPerUnit_), glm::round(area.max * pixelsPerUnit_)};
}

void Painter::Fill(const Patch& patch, const Rect& area, const Rect& uv) {
  const Rect pixels = ToPixels(area);
  if (!HasArea(Overlap(pixels, clip_))) return;
  if (!patch.sprite) return FillShape(patch, pixels);

  const NineSlice& borders = patch.borders;
  const float border = std::round((borders.units > 0 ? borders.units : borders.pixels) * pixelsPerUnit_);
  const auto add = [&](const BitmapRef& bitmap, Color color) {
    if (borders.pixels <= 0) return AddQuad(bitmap, pixels, uv, color);
    AddSliced(bitmap, pixels, std::min(border, HalfOfShorterSide(pixels)), borders.pixels, color);
  };
  add(patch.sprite, patch.color);
  if (!feedback_.glows) return;
  // A tint can only darken, so the sprite's own shape is laid over it.
  const Silhouette& lit = silhouettes_.Get(patch.sprite, [&] { return MakeSilhouette(*patch.sprite); });
  add(lit.shape, GlowOver(lit.color * patch.color));
}

void Painter::FillShape(const Patch& patch, const Rect& pixels) {
  const int rimWidth = std::max(static_cast<int>(kRimWidth * pixelsPerUnit_), 1);
  const float leastRadius = patch.rim.a > 0 ? rimWidth + 1 : 0;
  const float radius = std::min(std::max(std::round(patch.cornerRadius * pixelsPerUnit_), leastRadius),
                                HalfOfShorterSide(pixels));
  const Color glow = GlowOver(patch.color);
  const Color lit = Mix(patch.color, glow.WithAlpha(patch.color.a), feedback_.glows ? glow.a : 0);
  AddRounded(pixels, radius, 0, lit);
  AddRounded(pixels, radius, rimWidth, patch.rim);
}

void Painter::FillPart(const Patch& patch, const Rect& area, const Rect& part) {
  const Rect whole = std::exchange(clip_, Overlap(clip_, ToPixels(part)));
  Fill(patch, area);
  clip_ = whole;
}

void Painter::DownArrow(const Rect& area, Color color) {
  const Rect pixels = ToPixels(area);
  if (!HasArea(pixels)) return;
  const PixelSize size = pixels.Size();
  AddQuad(arrows_.Get(std::pair(size.x, size.y), [&] { return MakeDownArrow(size); }), pixels, kWholeBitmap,
          color);
}

const Painter::Lettering& Painter::Letter(std::string_view text, const TextStyle& style, Vec2 box) {
  box = glm::round(box);
  const TextKey<std::string_view> key{text,          pixelsPerUnit_, box.x,      box.y,      style.size,
                                      style.minSize, style.align,    style.bold, style.wrap, style.effect};
  return letterings_.Get(key, [&] {
    Font& font = GetTypeface().Weight(style.bold);
    const TextBlock block = Typeset(font, text, style, box);
    Lettering lettering{block.extent, RenderText(font, block, pixelsPerUnit_, 0)};
    const float reach = std::max(block.size * pixelsPerUnit_ * kTextBackingEms, 1.f);
    if (style.effect == TextEffect::Outline)
      lettering.backing = RenderText(font, block, pixelsPerUnit_, reach);
    if (style.effect == TextEffect::Shadow) {
      lettering.backing = {lettering.letters.bitmap, lettering.letters.corner + std::round(reach)};
    }
    return lettering;
  });
}

void Painter::Write(std::string_view text, const TextStyle& style, const Rect& area) {
  // Text may run over its area, even an empty one, so only what lies well outside the clip is passed over.
  const Rect reach = ToPixels(Inset(area, Vec2(-style.size)));
  if (text.empty() || !HasArea(Overlap(reach, clip_))) return;
  const Lettering& lettering = Letter(text, style, area.Size());
  const Vec2 origin = area.min + (area.Size() - lettering.extent) * LeadingShare(style.align);
  const auto add = [&](const TextPicture& picture, Color color) {
    if (!picture.bitmap) return;
    const Vec2 corner = glm::round(origin * pixelsPerUnit_) + picture.corner;
    AddQuad(picture.bitmap, {corner, corner + Vec2(picture.bitmap->size)}, kWholeBitmap, color);
  };
  add(lettering.backing, kBlack.WithAlpha(kTextBackingAlpha * style.color.a));
  add(lettering.letters, style.color);
}

Vec2 Painter::Measure(std::string_view text, const TextStyle& style) {
  return Letter(text, style, Vec2(kInfinity)).extent;
}

void Painter::AddRounded(const Rect& pixels, float radius, int rimWidth, Color color) {
  if (color.a <= 0) return;
  if (radius < 1) return AddQuad(nullptr, pixels, kWholeBitmap, color);
  const std::pair shape(static_cast<int>(radius), rimWidth);
  AddSliced(discs_.Get(shape, [&] { return MakeDisc(shape.first, rimWidth); }), pixels, radius, radius,
            color);
}

void Painter::AddSliced(const BitmapRef& bitmap, const Rect& pixels, float border, float bitmapBorder,
                        Color color) {
  const Vec2 uvBorder = bitmapBorder / Vec2(bitmap->size);
  // The stretched middle starts half a pixel in, or filtering would smear the frame across it.
  const Vec2 uvMiddle = uvBorder + 0.5f / Vec2(bitmap->size);
  const Rect uvs[] = {{Vec2(0), uvBorder}, {uvMiddle, 1.f - uvMiddle}, {1.f - uvBorder, Vec2(1)}};
  const Vec2 cuts[] = {pixels.min, pixels.min + border, pixels.max - border, pixels.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      AddQuad(bitmap, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
              {{uvs[x].min.x, uvs[y].min.y}, {uvs[x].max.x, uvs[y].max.y}}, color);
    }
  }
}

void Painter::AddQuad(const BitmapRef& bitmap, const Rect& pixels, const Rect& uv, Color color) {
  const Rect visible = Overlap(pixels, clip_);
  if (!HasArea(visible) || color.a <= 0) return;
  const auto uvAt = [&](Vec2 point) {
    return glm::mix(uv.min, uv.max, (point - pixels.min) / pixels.Size());
  };
  list_.quads.push_back({visible, {uvAt(visible.min), uvAt(visible.max)}, color * feedback_.tint, bitmap});
}

}  // namespace valley
