/*
 * Draws a tick box with its label and flips its value on a tap.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/painter.h"

namespace valley {
namespace {

constexpr float kLabelGap = 12;

}  // namespace

void Toggle::Paint(Painter& painter, const Placement& placement) const {
  const Rect& area = placement.area;
  const Vec2 middle{area.min.x + skin.boxSize / 2, area.Center().y};
  painter.Fill(skin.box, Around(middle, Vec2(skin.boxSize)));
  if (Value()) painter.Fill(skin.mark, Around(middle, Vec2(skin.markSize)));
  // With the default box of 32 the label starts 44 units from the left edge.
  painter.Write(label, skin.label, {area.min + Vec2(skin.boxSize + kLabelGap, 0), area.max});
}

void Toggle::OnTap(const Placement&) {
  // Selected first, because SetValue runs the listeners at once and they may ask what was
  // selected.
  BecomeSelected();
  SetValue(!Value());
}

}  // namespace valley
