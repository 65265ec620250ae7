#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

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

  // A column too long for a child each. The list stands for `count` rows of the arrangement's cell, and its
  // children take turns at the rows in view: the child at place c shows the rows c, c + n, c + 2n... of its n
  // children, so that a row keeps its child for as long as it is in view. Whoever fills the children is told
  // whenever the rows in view change, and can tell which row a caption names.
  struct Rows {
    size_t count = 0;
    std::function<void()> shift;
    std::function<std::optional<size_t>(std::string_view caption)> find;
  };
  void HoldRows(Rows rows);
  bool HoldsRows() const { return rows_.has_value(); }
  // How many children it takes to show every row that can be in view at once.
  size_t ChildrenForRows() const;
  // The row that the child at `place` shows; one past the last stands for none.
  size_t RowOf(int place) const;
  void RevealRow(size_t row);
  // Where the children lie, each at its row.
  std::vector<Rect> ArrangeRows(std::span<SceneObject* const> children, const Rect& content) const;
  // The row that a caption names, when the list holds rows.
  std::optional<size_t> FindRow(std::string_view caption) const;

  void Paint(Painter& painter, const Placement& placement) const override;
  bool StopsPointers(const Placement& placement) const override;
  void PlaceOverChildren(const Placement& own, std::vector<Placement>& placements) const override;
  void OnPress(const Placement&, Vec2 point) override { grip_ = Offset() + point.y; }
  void OnDrag(const Placement&, Vec2 point) override { ScrollTo(grip_ - point.y); }

 private:
  float RowPitch() const { return arrangement.cell.y + arrangement.spacing; }
  size_t FirstRow() const;
  float RowsBottom() const;

  float offset_ = 0;  // may lie beyond the end after children have gone
  float grip_ = 0;
  std::optional<Rows> rows_;
  size_t firstRow_ = 0;  // as the children were last told
};

}  // namespace valley
