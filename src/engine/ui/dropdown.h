#pragma once

#include "engine/ui/style.h"
#include "engine/ui/widget.h"

namespace valley {

struct DropdownSkin {
  Patch box{.color = kWidgetDark, .cornerRadius = 6, .rim = kWidgetRim};
  Patch list{.color = kWidgetDark.WithAlpha(1), .cornerRadius = 6, .rim = kWidgetRim};
  Patch chosen{.color = kWidgetAccent.WithAlpha(0.35f), .cornerRadius = 4};
  TextStyle label{.align = Align::Left, .wrap = false};
};

// A choice among a few options; its value is the index of the chosen one. A tap unfolds them in front of
// everything, and the next tap, wherever it falls, folds them up.
class Dropdown final : public ValueControl<int> {
 public:
  explicit Dropdown(std::vector<std::string> options, int chosen = 0);

  DropdownSkin skin;

  // Kept within the options.
  void SetValue(int index);

  void Paint(Painter& painter, const Placement& placement) const override;
  std::string Caption(const Placement& placement) const override;
  void PlaceOverAll(const Placement& own, std::vector<Placement>& placements) const override;
  void OnTap(const Placement& placement) override;

 private:
  void OnDisabled() override { unfolded_.value = false; }
  Rect ListArea(const Rect& box) const;

  std::vector<std::string> options_;
  NotCopied<bool> unfolded_;
};

}  // namespace valley
