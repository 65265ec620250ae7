#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace valley {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The share of spare room that goes to the left of and above something so aligned.
inline Vec2 LeadingShare(Align align) {
  const int index = static_cast<int>(align);
  return Vec2(index % 3, index / 3) / 2.f;
}

// A grid fills row after row, with as many columns as fit.
enum class Flow { Column, Row, Grid };

// How an object's active children are lined up. Their own positions are ignored.
struct Arrangement {
  Flow flow = Flow::Column;
  Vec2 cell{0};  // the size of every child; along an axis where it is 0, each keeps its own
  float spacing = 0;
  float padding = 0;
  Align align = Align::TopLeft;

  // The size of a child in a parent of the given size.
  Vec2 SizeOf(const SceneObject& child, Vec2 parentSize) const;
  // An area for each child, y down. What does not fit runs over at the right or the bottom.
  std::vector<Rect> Arrange(std::span<SceneObject* const> children, const Rect& parent) const;
};

// Lines up the active children of its object.
class Layout final : public Component {
 public:
  explicit Layout(const Arrangement& how = {}) : arrangement(how) {}

  Arrangement arrangement;
};

}  // namespace valley
