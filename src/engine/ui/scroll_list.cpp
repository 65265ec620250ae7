/*
 * Shows a window onto content that may be longer than the list, starting at Offset(). The list
 * either arranges its real children or holds rows, where a few children stand in for many and
 * positions follow from the row pitch. Scrolling goes through ScrollTo, which clamps the offset
 * and calls `shift` when the first row in view changes.
 */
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

// MaxOffset may have shrunk since the offset was stored, so the limit is applied on each read.
float ScrollList::Offset() const { return offset_ > 0 ? std::min(offset_, MaxOffset()) : 0; }

float ScrollList::MaxOffset() const {
  const Vec2 size = WidgetSize(Object());
  if (rows_) return std::max(RowsBottom() - size.y, 0.f);
  float bottom = size.y;
  for (const Rect& area : arrangement.Arrange(SwitchedOnChildren(Object()), {Vec2(0), size})) {
    bottom = std::max(bottom, area.max.y + arrangement.padding);
  }
  return bottom - size.y;
}

void ScrollList::ScrollTo(float offset) {
  offset_ = std::clamp(offset, 0.f, MaxOffset());
  if (rows_ && FirstRow() != firstRow_) {
    // Stored before the call, so a `shift` that scrolls in turn is not told of the same row twice.
    firstRow_ = FirstRow();
    if (rows_->shift) rows_->shift();
  }
}

void ScrollList::Reveal(const SceneObject& object) {
  if (rows_) {
    for (int place = 0; place < Object().ChildCount(); ++place) {
      if (object.IsWithin(*Object().Child(place))) RevealRow(RowOf(place));
    }
    return;
  }
  const Vec2 size = WidgetSize(Object());
  const std::vector<SceneObject*> children = SwitchedOnChildren(Object());
  const std::vector<Rect> areas = arrangement.Arrange(children, {Vec2(0), size});
  for (size_t i = 0; i < children.size(); ++i) {
    if (!object.IsWithin(*children[i])) continue;
    const Rect wanted = Inset(areas[i], Vec2(-arrangement.padding));
    // The max scrolls down just far enough for the bottom edge. The min comes last and wins for a
    // child taller than the list, so that its top shows.
    ScrollTo(std::min(std::max(Offset(), wanted.max.y - size.y), wanted.min.y));
  }
}

void ScrollList::HoldRows(Rows rows) {
  rows_ = std::move(rows);
  // Noted before ScrollTo, so that HoldRows itself does not call `shift`.
  firstRow_ = FirstRow();
  ScrollTo(offset_);
}

float ScrollList::RowsBottom() const {
  const float rows = rows_ ? static_cast<float>(rows_->count) : 0;
  return 2 * arrangement.padding + std::max(rows * RowPitch() - arrangement.spacing, 0.f);
}

size_t ScrollList::FirstRow() const {
  return static_cast<size_t>(std::max(Offset() - arrangement.padding, 0.f) / std::max(RowPitch(), 1.f));
}

size_t ScrollList::ChildrenForRows() const {
  // The 2 covers a row cut off at either end: a height of 200 and a pitch of 45 give 4 + 2.
  return static_cast<size_t>(WidgetSize(Object()).y / std::max(RowPitch(), 1.f)) + 2;
}

size_t ScrollList::RowOf(int place) const {
  const size_t children = Object().ChildCount(), first = FirstRow();
  if (!rows_ || place < 0 || static_cast<size_t>(place) >= children) return rows_ ? rows_->count : 0;
  // Finds the row from `first` on that leaves the remainder `place`. With 6 children and a first
  // row of 8, place 2 shows row 8 and place 1 shows row 13. Adding `children` keeps the unsigned
  // difference from wrapping.
  const size_t row = first + (place + children - first % children) % children;
  return std::min(row, rows_->count);
}

void ScrollList::RevealRow(size_t row) {
  if (!rows_ || row >= rows_->count) return;
  const float top = arrangement.padding + static_cast<float>(row) * RowPitch();
  const float wantedTop = top - arrangement.padding,
              wantedBottom = top + arrangement.cell.y + arrangement.padding;
  ScrollTo(std::min(std::max(Offset(), wantedBottom - WidgetSize(Object()).y), wantedTop));
}

std::vector<Rect> ScrollList::ArrangeRows(std::span<SceneObject* const> children, const Rect& content) const {
  std::vector<Rect> areas;
  for (SceneObject* child : children) {
    const Rect first = arrangement.Arrange(std::span(&child, 1), content).front();
    // Goes by the sibling index, because RowOf counts switched-off children too, while
    // PlaceChildren leaves them out of `children`.
    areas.push_back(Shifted(first, {0, static_cast<float>(RowOf(child->SiblingIndex())) * RowPitch()}));
  }
  return areas;
}

std::optional<size_t> ScrollList::FindRow(std::string_view caption) const {
  return rows_ && rows_->find ? rows_->find(caption) : std::nullopt;
}

bool ScrollList::StopsPointers(const Placement& placement) const {
  return placement.part == Placement::kWhole;
}

void ScrollList::PlaceOverChildren(const Placement& own, std::vector<Placement>& placements) const {
  const float hidden = MaxOffset();
  if (hidden < 1) return;
  const Rect rail = Inset(own.area, Vec2(kIndicatorMargin));
  const float height = rail.Size().y;
  // A rail of 196 with another 196 hidden gets an indicator of 98, which touches the rail's bottom
  // at full offset.
  const float length = std::max(height * height / (height + hidden), kShortestIndicator);
  const float top = rail.min.y + (height - length) * Offset() / hidden;
  placements.push_back(
      own.Part(kIndicatorPart, {{rail.max.x - kIndicatorWidth, top}, {rail.max.x, top + length}}));
}

void ScrollList::Paint(Painter& painter, const Placement& placement) const {
  if (placement.part == kIndicatorPart) painter.Fill(indicator, placement.area);
}

}  // namespace valley
