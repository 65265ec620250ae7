#pragma once

#include "engine/ui/style.h"
#include "engine/ui/widget.h"

namespace valley {

// Lines up its active children in a column or a grid and shows what falls within its rectangle. It scrolls by
// the wheel and by a drag, which may begin on a child without clicking it.
class ScrollList final : public Control {
 public:
  explicit ScrollList(const Arrangement& how = {}) : arrangement(how) {}

  Arrangement arrangement;
  // At the right edge while there is more to see; a padding of 10 keeps the children clear of it.
  Patch indicator{.color = kWidgetAccent.WithAlpha(0.8f), .cornerRadius = kInfinity};

  // In canvas units from the top.
  float Offset() const;
  float MaxOffset() const;
  void ScrollTo(float offset);
  // Scrolls no further than it takes to show the child that is, or holds, `object`.
  void Reveal(const SceneObject& object);

  void Paint(Painter& painter, const Placement& placement) const override;
  bool StopsPointers(const Placement& placement) const override;
  void PlaceOverChildren(const Placement& own, std::vector<Placement>& placements) const override;
  void OnPress(const Placement&, Vec2 point) override { grip_ = Offset() + point.y; }
  void OnDrag(const Placement&, Vec2 point) override { ScrollTo(grip_ - point.y); }

 private:
  float offset_ = 0;  // may lie beyond the end after children have gone
  float grip_ = 0;
};

}  // namespace valley
