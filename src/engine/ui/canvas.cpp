#include "engine/ui/canvas.h"

#include <algorithm>

namespace valley {

float PixelsPerCanvasUnit(PixelSize picture) {
  const Vec2 ratio = Vec2(glm::max(picture, 1)) / kLeastCanvasSize;
  return std::min(ratio.x, ratio.y);
}

Vec2 CanvasSize(PixelSize picture) { return Vec2(glm::max(picture, 1)) / PixelsPerCanvasUnit(picture); }

SceneObject& CreateWidget(SceneObject& parent, std::string name, Anchor anchor, Vec2 offset, Vec2 size) {
  SceneObject& object = parent.CreateChild(std::move(name));
  object.SetLocalPosition({offset, 0});
  object.Add<WidgetRect>(anchor, size);
  return object;
}

bool IsShown(const SceneObject& object) {
  if (!object.IsActive()) return false;
  bool onCanvas = false;
  for (const SceneObject* link = &object; link; link = link->Parent().Get()) {
    const Handle<Canvas> canvas = link->Get<Canvas>();
    if (!canvas) continue;
    if (!canvas->IsEnabled()) return false;
    onCanvas = true;
  }
  return onCanvas;
}

}  // namespace valley
