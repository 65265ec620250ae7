#pragma once

#include "engine/base/bitmap.h"
#include "engine/base/mesh.h"

namespace valley {

struct IconView {
  Quat turn{1, 0, 0, 0};  // of the mesh, which is then seen looking along +z and fitted to the picture
  PixelSize size{128, 128};
  float margin = 0.06f;  // share of the picture left free on each side
  Color outline{0.1f, 0.07f, 0.05f, 0.85f};
};

// A lit, smooth-edged picture of a mesh on a clear ground. It needs no graphics context and runs on any
// thread.
Bitmap RenderIcon(const Mesh& mesh, const IconView& view = {});

}  // namespace valley
