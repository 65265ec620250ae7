/*
 * Maps a value between two bounds to a horizontal position and back. Paint and OnDrag share
 * KnobTravel, so the knob's centre follows the pointer, and changes go through SetValue, which
 * clamps them.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/painter.h"

namespace valley {

Slider::Slider(float min, float max, float value) : ValueControl(min), min_(min), max_(std::max(min, max)) {
  SetValue(value);
}

void Slider::SetValue(float value) {
  // std::clamp would let NaN through, and OnDrag can produce it when the knob has no room to
  // travel.
  if (!std::isnan(value)) Change(std::clamp(value, min_, max_));
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  SetValue(Value());
}

float Slider::Share() const { return max_ > min_ ? (Value() - min_) / (max_ - min_) : 0; }

// Half a knob stays free at each end: a width of 228 and a knob of 28 leave 14 to 214 for its
// centre.
Rect Slider::KnobTravel(const Rect& area) const { return Inset(area, {skin.knobSize / 2, 0}); }

void Slider::Paint(Painter& painter, const Placement& placement) const {
  const Rect& area = placement.area;
  const Rect track = interactable ? Around(area.Center(), {area.Size().x, skin.trackHeight}) : area;
  const Rect fill = Inset(track, Vec2(skin.fillInset));
  const Rect travel = interactable ? KnobTravel(area) : fill;
  const float end = std::lerp(travel.min.x, travel.max.x, Share());

  painter.Fill(skin.track, track);
  painter.FillPart(skin.fill, fill, {fill.min, {end, fill.max.y}});
  if (interactable) painter.Fill(skin.knob, Around({end, area.Center().y}, Vec2(skin.knobSize)));
}

void Slider::OnPress(const Placement& placement, Vec2 point) {
  BecomeSelected();
  OnDrag(placement, point);
}

void Slider::OnDrag(const Placement& placement, Vec2 point) {
  const Rect travel = KnobTravel(placement.area);
  // Past either end the share leaves 0 to 1, and SetValue clamps the result.
  SetValue(std::lerp(min_, max_, (point.x - travel.min.x) / travel.Size().x));
}

}  // namespace valley
