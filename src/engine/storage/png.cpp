#include "engine/storage/png.h"

#include <stb_image_write.h>

#include <fstream>

#include "engine/base/error.h"

namespace valley {

void WritePng(const std::filesystem::path& file, const Bitmap& picture) {
  // Written through a stream because stb's own file writer does not notice a full disk.
  std::ofstream out(file, std::ios::binary);
  const auto write = [](void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
  };
  const bool encoded = out && !picture.pixels.empty() &&
                       stbi_write_png_to_func(write, &out, picture.size.x, picture.size.y, sizeof(Rgba8),
                                              picture.pixels.data(), 0);
  out.close();
  if (!encoded || !out) throw Error("cannot write the picture {}", file.string());
}

}  // namespace valley
