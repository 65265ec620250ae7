/*
 * A tick box and its look; the value, its listeners and the check for a real change come from
 * ValueControl.
 */
#pragma once

#include "engine/ui/style.h"
#include "engine/ui/widget.h"

namespace valley {

// Sizes are in canvas units. By default the mark leaves (32 - 18) / 2 = 7 units of the box free on
// each side.
struct ToggleSkin {
  Patch box{.color = kWidgetDark, .cornerRadius = 6, .rim = kWidgetRim};
  Patch mark{.color = kWidgetAccent, .cornerRadius = 3};
  TextStyle label{.align = Align::Left};
  float boxSize = 32;
  float markSize = 18;
};

// A box to tick, with its label to the right.
class Toggle final : public ValueControl<bool> {
 public:
  explicit Toggle(std::string caption = {}, bool on = false) : ValueControl(on), label(std::move(caption)) {}

  std::string label;
  ToggleSkin skin;

  // Setting the value it already has runs no listeners.
  void SetValue(bool on) { Change(on); }

  void Paint(Painter& painter, const Placement& placement) const override;
  std::string Caption(const Placement&) const override { return label; }
  void OnTap(const Placement&) override;
};

}  // namespace valley
