/*
 * Stores a picture as one flat array, which is filled on construction and then shared read-only
 * through `BitmapRef`.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace valley {

// A picture in memory, rows from the top.
struct Bitmap {
  PixelSize size{0};
  std::vector<Rgba8> pixels;

  Bitmap() = default;
  explicit Bitmap(PixelSize pixelSize, Color fill = kClear)
      : size(pixelSize), pixels(static_cast<size_t>(size.x) * size.y, Rgba8::From(fill)) {}

  // No bounds check: with a width of 4, (1, 2) is index 9.
  Rgba8& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
  Rgba8 At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
};

using BitmapRef = std::shared_ptr<const Bitmap>;

}  // namespace valley
