#include "engine/ui/scroll_list.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace valley {
namespace {

constexpr int kIndicatorPart = Placement::kWhole + 1;
constexpr float kIndicatorWidth = 5;
constexpr float kIndicatorMargin = 2;
constexpr float kShortestIndicator = 24;

}  // namespace

float ScrollList::Offset() const { return offset_ > 0 ? std::min(offset_, MaxOffset()) : 0; }

float ScrollList::MaxOffset() const {
  const Vec2 size = WidgetSize(Object());
  float bottom = size.y;
  for (const Rect& area : arrangement.Arrange(SwitchedOnChildren(Object()), {Vec2(0), size})) {
    bottom = std::max(bottom, area.max.y + arrangement.padding);
  }
  return bottom - size.y;
}

void ScrollList::ScrollTo(float offset) { offset_ = std::clamp(offset, 0.f, MaxOffset()); }

void ScrollList::Reveal(const SceneObject& object) {
  const Vec2 size = WidgetSize(Object());
  const std::vector<SceneObject*> children = SwitchedOnChildren(Object());
  const std::vector<Rect> areas = arrangement.Arrange(children, {Vec2(0), size});
  for (size_t i = 0; i < children.size(); ++i) {
    if (!object.IsWithin(*children[i])) continue;
    const Rect wanted = Inset(areas[i], Vec2(-arrangement.padding));
    ScrollTo(std::min(std::max(Offset(), wanted.max.y - size.y), wanted.min.y));
  }
}

bool ScrollList::StopsPointers(const Placement& placement) const {
  return placement.part == Placement::kWhole;
}

void ScrollList::PlaceOverChildren(const Placement& own, std::vector<Placement>& placements) const {
  const float hidden = MaxOffset();
  if (hidden < 1) return;
  const Rect rail = Inset(own.area, Vec2(kIndicatorMargin));
  const float height = rail.Size().y;
  const float length = std::max(height * height / (height + hidden), kShortestIndicator);
  const float top = rail.min.y + (height - length) * Offset() / hidden;
  placements.push_back(
      own.Part(kIndicatorPart, {{rail.max.x - kIndicatorWidth, top}, {rail.max.x, top + length}}));
}

void ScrollList::Paint(Painter& painter, const Placement& placement) const {
  if (placement.part == kIndicatorPart) painter.Fill(indicator, placement.area);
}

}  // namespace valley
