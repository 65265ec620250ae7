/*
 * Handles colours as floats for arithmetic and as bytes for storage, with `Rgba8::From` and
 * `ToColor` leading between them. Arithmetic on a `Color` may leave the range 0 to 1; the clamp
 * comes only on the way to bytes.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace valley {

// As shown on the screen, each channel from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Below 1 darkens, above 1 lightens.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  bool operator==(const Color&) const = default;
};

constexpr Color Mix(Color from, Color to, float t) {
  const auto mix = [t = std::clamp(t, 0.f, 1.f)](float a, float b) { return a + (b - a) * t; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White, not black, so that mixing it with white changes only the alpha.
inline constexpr Color kClear{1, 1, 1, 0};

// A colour as vertices and pixels store it.
struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static constexpr Rgba8 From(Color c) {
    // Rounds to the nearest byte: 0.5 gives 256 / 2 = 128, and 1 gives 511 / 2, cut to 255.
    const auto byte = [](float v) { return static_cast<uint8_t>((std::clamp(v, 0.f, 1.f) * 510 + 1) / 2); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  }
  constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Rgba8&) const = default;
};

}  // namespace valley
