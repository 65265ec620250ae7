/*
 * Places children from the origin first, then shifts them into the padded parent by their
 * alignment. The size of the whole block must be known before the spare room can be shared out.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/placement.h"

namespace valley {
namespace {

// Keeps rounding from costing a grid its last column.
constexpr float kSlack = 0.01f;

// Needs at least one size, and a grid takes its pitch from the first child. Width 320 with cells
// of 100 and spacing 10 gives 330 / 110 = 3 columns. The result is at least 1, so Arrange can
// divide by it.
size_t CountColumns(const Arrangement& arrangement, std::span<const Vec2> sizes, float width) {
  if (arrangement.flow == Flow::Column) return 1;
  if (arrangement.flow == Flow::Row) return sizes.size();
  const float pitch = std::max(sizes.front().x + arrangement.spacing, 1.f);
  return static_cast<size_t>(std::max((width + arrangement.spacing + kSlack) / pitch, 1.f));
}

}  // namespace

Vec2 Arrangement::SizeOf(const SceneObject& child, Vec2 parentSize) const {
  const Vec2 own = AnchoredArea(child, Inset({Vec2(0), parentSize}, Vec2(padding))).Size();
  return {cell.x > 0 ? cell.x : own.x, cell.y > 0 ? cell.y : own.y};
}

std::vector<Rect> Arrangement::Arrange(std::span<SceneObject* const> children, const Rect& parent) const {
  if (children.empty()) return {};
  std::vector<Vec2> sizes;
  for (const SceneObject* child : children) sizes.push_back(SizeOf(*child, parent.Size()));
  const Rect inner = Inset(parent, Vec2(padding));
  const size_t columns = CountColumns(*this, sizes, inner.Size().x);

  std::vector<Rect> areas;
  Vec2 pen{0}, block{0};
  for (const Vec2 size : sizes) {
    // A new row starts below the lowest edge so far, so a tall child pushes down the whole next
    // row.
    if (!areas.empty() && areas.size() % columns == 0) pen = {0, block.y + spacing};
    areas.push_back({pen, pen + size});
    block = glm::max(block, pen + size);
    pen.x += size.x + spacing;
  }

  for (Rect& area : areas) {
    // Across a column or a row each child is aligned by itself.
    const Vec2 taken{flow == Flow::Column ? area.Size().x : block.x,
                     flow == Flow::Row ? area.Size().y : block.y};
    // Spare room stops at zero, so an oversized block starts at the inner corner.
    area = Shifted(area, inner.min + glm::max(inner.Size() - taken, 0.f) * LeadingShare(align));
  }
  return areas;
}

}  // namespace valley
