/*
 * Keeps the finger's and the desktop's input apart and reports one direction from them. A held
 * finger wins even at rest in the centre.
 */
#include "engine/ui/joystick.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace valley {
namespace {

// Shorter vectors pass unchanged: (3, 4) becomes (0.6, 0.8), but (0.3, 0) stays.
Vec2 WithinUnitDisc(Vec2 v) { return v / std::max(glm::length(v), 1.f); }

}  // namespace

Vec2 Joystick::Direction() const {
  return IsLive() && IsShown(Object()) ? byFinger_.value.value_or(byDesktop_.value) : Vec2(0);
}

// At least 1, so that OnDrag can divide by it.
float Joystick::Radius(const Rect& area) { return std::max(std::min(area.Size().x, area.Size().y) / 2, 1.f); }

void Joystick::Paint(Painter& painter, const Placement& placement) const {
  const Vec2 center = placement.area.Center();
  const float radius = Radius(placement.area);
  // At full lean the knob just touches the base's edge: with radius 100 and share 0.42, it moves
  // 58 and reaches 42 further.
  const Vec2 lean = FlippedY(byFinger_.value.value_or(Vec2(0))) * radius * (1 - skin.knobShare);
  painter.Fill(skin.base, Around(center, Vec2(2 * radius)));
  painter.Fill(skin.knob, Around(center + lean, Vec2(2 * radius * skin.knobShare)));
}

void Joystick::OnDrag(const Placement& placement, Vec2 point) {
  byFinger_.value = WithinUnitDisc(FlippedY(point - placement.area.Center()) / Radius(placement.area));
}

void Joystick::Drive(Vec2 keyAxes, Vec2 mouseTravel) {
  const Vec2 asked =
      role == StickRole::Move ? WithinUnitDisc(keyAxes) : FlippedY(mouseTravel) * unitsPerMousePixel;
  byDesktop_.value = interactable ? asked : Vec2(0);
}

}  // namespace valley
