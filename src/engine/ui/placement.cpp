/*
 * Turns the object trees of the shown canvases into one flat list of placements, back to front,
 * and answers which of them a point meets. PlaceTree and PlaceChildren call each other down a tree
 * and hand area, clip, mode and dimming on by value, so a change made for one branch stays in it.
 * The hit functions search that list from its end. A Hit and a HitFinder point into the list they
 * were given, so it must outlive them and not grow meanwhile.
 */
#include "engine/ui/placement.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/engine.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"

namespace valley {
namespace {

template <class T>
T* Enabled(const SceneObject& object) {
  T* component = object.Get<T>().Get();
  return component && component->IsEnabled() ? component : nullptr;
}

const Arrangement* ArrangementOf(const SceneObject& object) {
  if (const auto* list = Enabled<ScrollList>(object)) return &list->arrangement;
  const auto* layout = Enabled<Layout>(object);
  return layout ? &layout->arrangement : nullptr;
}

// A joystick outside touch mode takes the whole tree under it out of sight, since PlaceTree hands
// inSight on.
bool IsForMode(const SceneObject& object, InputMode mode) {
  if (mode != InputMode::Touch && object.Get<Joystick>()) return false;
  const auto* only = Enabled<ShownOnlyIn>(object);
  return !only || only->mode == mode;
}

// A slider that cannot be worked is a bar, and as bright as ever.
bool IsDimmed(const SceneObject& object) {
  const auto* control = Enabled<Control>(object);
  return control && !control->interactable && !object.Get<Slider>();
}

void PlaceTree(const SceneObject& object, Placement place, std::vector<Placement>& placements);

std::vector<Rect> Arranged(const SceneObject& object, std::span<SceneObject* const> children,
                           const Rect& content) {
  if (const auto* list = Enabled<ScrollList>(object); list && list->HoldsRows())
    return list->ArrangeRows(children, content);
  const Arrangement* arrangement = ArrangementOf(object);
  return arrangement ? arrangement->Arrange(children, content) : std::vector<Rect>();
}

void PlaceChildren(const SceneObject& object, Placement place, std::vector<Placement>& placements) {
  Rect content = place.area;
  if (const auto* list = Enabled<ScrollList>(object)) {
    // The clip has to be narrowed before place.area is reused for the children. Overlapping with
    // the clip from above keeps a list inside a list within both.
    place.clip = place.VisibleArea();
    content = Shifted(content, {0, -list->Offset()});
  }
  const std::vector<SceneObject*> children = SwitchedOnChildren(object);
  const bool arrangedAll = ArrangementOf(object) != nullptr;
  const std::vector<Rect> arranged = Arranged(object, children, content);
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i]->Get<Canvas>()) continue;  // it takes its own turn among the canvases
    place.area = arrangedAll ? arranged[i] : AnchoredArea(*children[i], content);
    PlaceTree(*children[i], place, placements);
  }
}

void PlaceTree(const SceneObject& object, Placement place, std::vector<Placement>& placements) {
  place.inSight = place.inSight && IsForMode(object, place.mode);
  place.dimmed = place.dimmed || IsDimmed(object);
  const size_t first = placements.size();
  for (const Handle<Widget>& widget : object.GetAll<Widget>()) {
    if (widget->IsEnabled()) placements.emplace_back(place).widget = widget.Get();
  }
  const size_t end = placements.size();
  PlaceChildren(object, place, placements);
  for (size_t i = first; i < end; ++i) {
    // A copy, because the call may append to `placements` and so move its elements. What it
    // appends lies in front of the whole subtree.
    const Placement own = placements[i];
    own.widget->PlaceOverChildren(own, placements);
  }
}

const Placement* FindWhole(std::span<const Placement> placements, const Widget* widget) {
  if (!widget) return nullptr;
  const auto found = std::ranges::find(placements, widget, &Placement::widget);
  return found == placements.end() ? nullptr : &*found;
}

}  // namespace

// The anchors span a share of the parent, `size` adds to that, and the pivot is laid on the same
// share of the span. In a parent of 100 by 100, with both anchors and the pivot at (0, 1), a size
// of (20, 10) and a local position of (5, -5), the area runs from (5, 5) to (25, 15).
Rect AnchoredArea(const SceneObject& object, const Rect& parent) {
  const Vec2 offset = FlippedY(object.LocalPosition());
  const Handle<WidgetRect> rect = object.Get<WidgetRect>();
  if (!rect) return Shifted(parent, offset);
  const Vec2 span = rect->anchor.max - rect->anchor.min;
  const Vec2 size = glm::max(parent.Size() * span + rect->size, 0.f);
  const Vec2 pivot = PointOf(parent, rect->anchor.min + span * rect->pivot) + offset;
  const Rect area{Vec2(0), size};
  return Shifted(area, pivot - PointOf(area, rect->pivot));
}

// Climbs to the canvas and works the size out from there without placing anything. It has to
// choose between arrangement and anchors as PlaceChildren does, or the two would disagree.
Vec2 WidgetSize(const SceneObject& object) {
  const Vec2 window = CanvasSize(object.GetScene().GetEngine().GetDisplay().size);
  if (object.Get<Canvas>()) return window;
  const ObjectHandle parent = object.Parent();
  const Vec2 parentSize = parent ? WidgetSize(*parent) : window;
  const Arrangement* arrangement = parent ? ArrangementOf(*parent) : nullptr;
  return arrangement ? arrangement->SizeOf(object, parentSize)
                     : AnchoredArea(object, {Vec2(0), parentSize}).Size();
}

std::vector<SceneObject*> SwitchedOnChildren(const SceneObject& object) {
  std::vector<SceneObject*> children;
  for (int i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = *object.Child(i);
    if (child.IsSwitchedOn()) children.push_back(&child);
  }
  return children;
}

std::vector<Placement> PlaceWidgets(const Scene& scene, PixelSize picture, InputMode mode) {
  std::vector<Handle<Canvas>> canvases = scene.FindAll<Canvas>();
  // Stable, so canvases with equal sortOrder keep the order in which FindAll gives them.
  std::ranges::stable_sort(canvases, {}, [](const Handle<Canvas>& canvas) { return canvas->sortOrder; });
  const Rect window{Vec2(0), CanvasSize(picture)};
  std::vector<Placement> placements;
  for (const Handle<Canvas>& canvas : canvases) {
    // A canvas nested in another tree starts afresh here: it gets the whole window and inherits
    // neither clip nor dimming.
    if (IsShown(canvas->Object()))
      PlaceTree(canvas->Object(), {.area = window, .clip = window, .mode = mode}, placements);
  }
  // `end` is fixed first, so the parts appended here are not visited themselves.
  for (size_t i = 0, end = placements.size(); i < end; ++i) {
    const Placement own = placements[i];
    if (own.part == Placement::kWhole) own.widget->PlaceOverAll(own, placements);
  }
  return placements;
}

Control* Hit::UsableControl() const {
  auto* found = control ? static_cast<Control*>(control->widget) : nullptr;
  return found && found->interactable ? found : nullptr;
}

namespace {

// From the front-most widget that stops a point to the control and the list around it.
Hit HitFrom(const Placement* front, const std::function<const Placement*(const Widget*)>& whole,
            const std::function<bool(const ScrollList&)>& scrolls) {
  if (!front) return {};
  Hit hit{.front = front, .control = dynamic_cast<Control*>(front->widget) ? front : nullptr};
  // Further parts float above the tree that their widget is in.
  if (front->part != Placement::kWhole) return hit;
  // The climb starts at the front widget's own object, so a picture on a button finds that button.
  // A control that is not interactable still ends the search for a control, but a list must have
  // something to scroll, so an idle inner list yields to an outer one.
  for (const SceneObject* link = &front->Object(); link; link = link->Parent().Get()) {
    if (!hit.control) hit.control = whole(Enabled<Control>(*link));
    const auto* list = Enabled<ScrollList>(*link);
    if (!hit.list && list && list->interactable && scrolls(*list)) hit.list = whole(list);
  }
  return hit;
}

}  // namespace

Hit HitTest(std::span<const Placement> placements, Vec2 point) {
  const auto front = std::find_if(placements.rbegin(), placements.rend(),
                                  [&](const Placement& placement) { return placement.Stops(point); });
  return HitFrom(
      front == placements.rend() ? nullptr : &*front,
      [&](const Widget* widget) { return FindWhole(placements, widget); },
      [](const ScrollList& list) { return list.MaxOffset() > 0; });
}

// Sorts the visible areas into a grid over their common bounds, which must be complete before the
// second loop because CellOf measures against them. An area goes into each cell it touches: with
// bounds from 0 to 320 a cell is 10 wide, and an area from x 15 to 42 fills columns 1 to 4.
HitFinder::HitFinder(std::span<const Placement> placements)
    : placements_(placements),
      bounds_{Vec2(kInfinity), Vec2(-kInfinity)},
      cells_(kCellsAcross * kCellsAcross) {
  for (const Placement& placement : placements) {
    if (placement.part == Placement::kWhole) wholes_.try_emplace(placement.widget, &placement);
    const Rect area = placement.VisibleArea();
    if (placement.inSight && area.min.x <= area.max.x && area.min.y <= area.max.y) {
      bounds_ = {glm::min(bounds_.min, area.min), glm::max(bounds_.max, area.max)};
    }
  }
  for (size_t i = 0; i < placements.size(); ++i) {
    const Rect area = placements[i].VisibleArea();
    if (!placements[i].inSight || area.min.x > area.max.x || area.min.y > area.max.y) continue;
    for (int y = CellOf(area.min.y, 1); y <= CellOf(area.max.y, 1); ++y) {
      for (int x = CellOf(area.min.x, 0); x <= CellOf(area.max.x, 0); ++x)
        cells_[y * kCellsAcross + x].push_back(i);
    }
  }
}

// Areas and points are rounded alike, so a point inside an area finds it in its cell. The clamp
// puts the far edge, where the quotient comes to 32, into cell 31. The least span prevents a
// division by zero when the bounds have no width.
int HitFinder::CellOf(float at, int axis) const {
  const float span = std::max(bounds_.max[axis] - bounds_.min[axis], 1e-3f);
  const float cell = (at - bounds_.min[axis]) / span * kCellsAcross;
  return std::clamp(static_cast<int>(std::floor(cell)), 0, kCellsAcross - 1);
}

const std::vector<size_t>& HitFinder::CellAt(Vec2 point) const {
  static const std::vector<size_t> kNone;
  if (!bounds_.Contains(point)) return kNone;
  return cells_[CellOf(point.y, 1) * kCellsAcross + CellOf(point.x, 0)];
}

size_t HitFinder::CandidatesAt(Vec2 point) const { return CellAt(point).size(); }

Hit HitFinder::At(Vec2 point) const {
  const std::vector<size_t>& here = CellAt(point);
  const auto front =
      std::find_if(here.rbegin(), here.rend(), [&](size_t i) { return placements_[i].Stops(point); });
  return HitFrom(
      front == here.rend() ? nullptr : &placements_[*front],
      [&](const Widget* widget) {
        const auto found = wholes_.find(widget);
        return found == wholes_.end() ? nullptr : found->second;
      },
      [&](const ScrollList& list) {
        // It would arrange all its children for each point.
        return scrolls_.try_emplace(&list, list.MaxOffset() > 0).first->second;
      });
}

}  // namespace valley
