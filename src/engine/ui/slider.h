#pragma once

#include "engine/ui/style.h"
#include "engine/ui/widget.h"

namespace valley {

struct SliderSkin {
  Patch track{.color = kWidgetDark, .cornerRadius = kInfinity, .rim = kWidgetRim};
  Patch fill{.color = kWidgetAccent, .cornerRadius = kInfinity};
  Patch knob{.color = kWidgetLight, .cornerRadius = kInfinity, .rim = kWidgetRim};
  float fillInset = 3;
  float trackHeight = 14;  // under a knob; a bar fills its rectangle
  float knobSize = 28;
};

// A value between two bounds, from left to right. One that is not interactable is a bar: it has no knob and
// lets pointers through.
class Slider final : public ValueControl<float> {
 public:
  explicit Slider(float min = 0, float max = 1, float value = 0);

  SliderSkin skin;

  float Max() const { return max_; }
  // All three keep the value within the bounds.
  void SetValue(float value);
  void SetRange(float min, float max);
  void SetMax(float max) { SetRange(min_, max); }

  void Paint(Painter& painter, const Placement& placement) const override;
  bool StopsPointers(const Placement&) const override { return interactable; }
  bool KeepsDrags() const override { return true; }
  void OnPress(const Placement& placement, Vec2 point) override;
  void OnDrag(const Placement& placement, Vec2 point) override;

 private:
  float Share() const;
  Rect KnobTravel(const Rect& area) const;

  float min_;
  float max_;
};

}  // namespace valley
