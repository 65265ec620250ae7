#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/ui/desktop.h"

// Where widgets come to lie. Everything here is in canvas units from the top left, y down.
namespace valley {

inline Vec2 FlippedY(Vec2 v) { return {v.x, 0 - v.y}; }
inline Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
inline Rect Inset(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max - by}; }
inline Rect Shifted(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }
inline Rect Scaled(const Rect& rect, float by) { return {rect.min * by, rect.max * by}; }
inline Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
inline bool HasArea(const Rect& rect) { return rect.min.x < rect.max.x && rect.min.y < rect.max.y; }
// `share` counts from the bottom left, as anchors and pivots do.
inline Vec2 PointOf(const Rect& rect, Vec2 share) {
  return rect.min + rect.Size() * Vec2(share.x, 1 - share.y);
}

// A widget, or a further part of one, as it lies on the screen just now.
struct Placement {
  static constexpr int kWhole = 0;

  Widget* widget = nullptr;
  int part = kWhole;
  Rect area;
  Rect clip;
  InputMode mode = InputMode::Desktop;
  bool inSight = true;  // false for what shows only in the other mode
  bool dimmed = false;  // on or under a control that is not interactable

  SceneObject& Object() const { return widget->Object(); }
  Rect VisibleArea() const { return Overlap(area, clip); }
  bool Stops(Vec2 point) const {
    return inSight && VisibleArea().Contains(point) && widget->StopsPointers(*this);
  }
  Placement Part(int number, const Rect& partArea) const {
    return {widget, number, partArea, clip, mode, inSight, dimmed};
  }
};

Rect AnchoredArea(const SceneObject& object, const Rect& parent);
std::vector<SceneObject*> SwitchedOnChildren(const SceneObject& object);

// The widgets of all shown canvases, back to front. Inactive trees are not entered.
std::vector<Placement> PlaceWidgets(const Scene& scene, PixelSize picture, InputMode mode);

class ScrollList;

// What a pointer at some point meets.
struct Hit {
  const Placement* front = nullptr;  // the front-most widget that stops it
  const Placement* control =
      nullptr;                      // that widget if it is a control, or else the nearest control around it
  const Placement* list = nullptr;  // the nearest list around it that can scroll

  // None unless it is interactable.
  Control* UsableControl() const;
};

Hit HitTest(std::span<const Placement> placements, Vec2 point);

// The same for many points on the same placements, each looking only at what lies about its point.
class HitFinder {
 public:
  explicit HitFinder(std::span<const Placement> placements);
  Hit At(Vec2 point) const;
  // How many placements it looks at for a point, at the most.
  size_t CandidatesAt(Vec2 point) const;

 private:
  static constexpr int kCellsAcross = 32;
  const std::vector<size_t>& CellAt(Vec2 point) const;
  int CellOf(float at, int axis) const;

  std::span<const Placement> placements_;
  Rect bounds_;
  std::vector<std::vector<size_t>> cells_;  // what may stop a point in each, back to front
  std::unordered_map<const Widget*, const Placement*> wholes_;
  mutable std::unordered_map<const ScrollList*, bool> scrolls_;  // whether it can scroll
};

}  // namespace valley
