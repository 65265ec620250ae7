#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/bitmap.h"

namespace valley {

// One kind of picture that valley-gallery can make. Defining one adds it to the program.
struct Exhibit {
  using Arguments = std::span<const std::string>;
  using Painter = std::function<Bitmap(Arguments)>;

  Exhibit(std::string_view name, std::string_view description, Painter painter);
};

// Pictures of one size side by side on a plain ground, row by row.
Bitmap ContactSheet(std::span<const Bitmap> pictures, int columns, Color ground = Color::Hex(0x4a3626));

}  // namespace valley
