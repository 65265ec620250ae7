#pragma once

#include <filesystem>

#include "engine/base/bitmap.h"

namespace valley {

void WritePng(const std::filesystem::path& file, const Bitmap& picture);

}  // namespace valley
