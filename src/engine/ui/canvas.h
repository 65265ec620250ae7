#pragma once

#include <string>

#include "engine/scene/component.h"

namespace valley {

// Widgets are measured in canvas units, which scale with the window so that at least this many always fit.
inline constexpr Vec2 kLeastCanvasSize{1280, 720};

float PixelsPerCanvasUnit(PixelSize picture);
Vec2 CanvasSize(PixelSize picture);

// The root of a tree of widgets; it always fills the window. Disabling it hides and deafens the whole tree.
class Canvas final : public Component {
 public:
  explicit Canvas(int order = 0) : sortOrder(order) {}

  int sortOrder;  // the higher lies in front; among equals, the later made
};

// What a rectangle holds on to, in fractions of its parent from the bottom left. Along an axis where the two
// corners differ, the rectangle stretches with its parent.
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};

  static constexpr Anchor At(float x, float y) { return {{x, y}, {x, y}}; }

  static const Anchor kTopLeft, kTop, kTopRight, kLeft, kCenter, kRight, kBottomLeft, kBottom, kBottomRight;
  static const Anchor kFill, kTopEdge, kBottomEdge;
};

inline constexpr Anchor Anchor::kTopLeft = At(0, 1);
inline constexpr Anchor Anchor::kTop = At(0.5f, 1);
inline constexpr Anchor Anchor::kTopRight = At(1, 1);
inline constexpr Anchor Anchor::kLeft = At(0, 0.5f);
inline constexpr Anchor Anchor::kCenter = At(0.5f, 0.5f);
inline constexpr Anchor Anchor::kRight = At(1, 0.5f);
inline constexpr Anchor Anchor::kBottomLeft = At(0, 0);
inline constexpr Anchor Anchor::kBottom = At(0.5f, 0);
inline constexpr Anchor Anchor::kBottomRight = At(1, 0);
inline constexpr Anchor Anchor::kFill{{0, 0}, {1, 1}};
inline constexpr Anchor Anchor::kTopEdge{{0, 1}, {1, 1}};
inline constexpr Anchor Anchor::kBottomEdge{{0, 0}, {1, 0}};

// Where an object's widgets lie within its parent. The object's local position is the offset of the pivot
// from the anchor, y up; rotation and scale play no part. An object without one fills its parent.
class WidgetRect final : public Component {
 public:
  WidgetRect(Anchor heldAt, Vec2 extent)
      : anchor(heldAt), pivot((heldAt.min + heldAt.max) / 2.f), size(extent) {}

  Anchor anchor;
  Vec2 pivot;  // in fractions of the rectangle from its bottom left; at first where the anchor is
  Vec2 size;   // added to the anchor's span, so that a stretched rectangle is inset by a negative size
};

// A new last child with a rectangle, ready for widgets:
//   CreateWidget(window, "Close", Anchor::kTopRight, {-8, -8}, {48, 48}).Add<Button>();
SceneObject& CreateWidget(SceneObject& parent, std::string name, Anchor anchor = Anchor::kFill,
                          Vec2 offset = Vec2(0), Vec2 size = Vec2(0));

// The size that the object has, or would have if it were shown, in the present window. Not for the
// worker that builds a scene, since the window may be changing.
Vec2 WidgetSize(const SceneObject& object);

// Active, on a canvas, and under no disabled one.
bool IsShown(const SceneObject& object);

}  // namespace valley
