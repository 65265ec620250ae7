/*
 * Paints the patch, fitted within its area at the sprite's proportions if asked.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/painter.h"

namespace valley {

void Image::Paint(Painter& painter, const Placement& placement) const {
  Rect area = placement.area;
  if (keepAspect && sprite) {
    // Mirrored coordinates give a negative size, hence the absolute value.
    const Vec2 shape = Vec2(sprite->size) * glm::abs(uv.Size());
    const Vec2 room = area.Size() / shape;
    area = Around(area.Center(), shape * std::min(room.x, room.y));
  }
  painter.Fill(*this, area, uv);
}

}  // namespace valley
