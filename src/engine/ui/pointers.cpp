/*
 * Remembers which pointer holds which control from Press through Move to Lift, and turns those
 * events into OnPress, OnDrag, OnLetGo and OnTap. Beside the held control a pointer may carry a
 * list in reserve, which takes over once the finger drags up or down.
 */
#include "engine/ui/pointers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace valley {
namespace {

// A finger may slip this far and still be tapping.
constexpr float kDragThreshold = 10;

bool IsUsable(const Handle<Control>& control) {
  return control && control->IsLive() && control->interactable && IsShown(control->Object());
}

}  // namespace

Pointers::Pointer* Pointers::Find(int id) {
  const auto found = std::ranges::find(pointers_, id, &Pointer::id);
  return found == pointers_.end() ? nullptr : &*found;
}

Pointers::Grip Pointers::GripIfFree(const Placement* placement) const {
  if (!placement) return {};
  const Handle<Control> control = static_cast<Control*>(placement->widget);
  const bool taken =
      std::ranges::any_of(pointers_, [&](const Pointer& other) { return other.held.control == control; });
  return taken || !control->interactable ? Grip() : Grip{control, *placement};
}

Pointers::Grip Pointers::Drop(int id) {
  const Pointer* pointer = Find(id);
  if (!pointer) return {};
  // Copied before the erase, which invalidates `pointer`. As the erase comes before OnLetGo, the
  // pointer no longer counts as pressing when the control is told.
  const Grip held = pointer->held;
  std::erase_if(pointers_, [&](const Pointer& other) { return other.id == id; });
  if (held.control) held.control->OnLetGo();
  return held;
}

void Pointers::Press(int id, Vec2 point, std::span<const Placement> placements) {
  Drop(id);
  const Hit hit = HitTest(placements, point);
  Grip held = GripIfFree(hit.control), list = GripIfFree(hit.list);
  // A control that is taken or not interactable leaves the press to the list around it, so a drag
  // begun on a disabled button can still scroll.
  if (!held.control) held = list;
  if (!held.control) return;
  if (held.control == list.control || held.control->KeepsDrags()) list = {};
  pointers_.push_back({id, point, point, held, list});
  held.control->OnPress(held.placement, point);
}

void Pointers::Move(int id, Vec2 point) {
  Pointer* pointer = Find(id);
  if (!pointer || !IsUsable(pointer->held.control)) return;
  pointer->point = point;
  // From y 100 to 90 may still be a tap; at 89 the list takes over. It is pressed at the starting
  // point, so the 11 units already covered count as scrolling.
  if (pointer->list.control && std::abs(point.y - pointer->start.y) > kDragThreshold) {
    pointer->held.control->OnLetGo();
    pointer->held = std::exchange(pointer->list, {});
    pointer->held.control->OnPress(pointer->held.placement, pointer->start);
  }
  pointer->held.control->OnDrag(pointer->held.placement, point);
}

void Pointers::Lift(int id, Vec2 point, std::span<const Placement> placements) {
  const Hit hit = HitTest(placements, point);
  Move(id, point);
  const Grip held = Drop(id);
  // Once the list has taken over, `held` is the list, so a finger lifted over a button in it does
  // not tap that button.
  if (!IsUsable(held.control) || hit.UsableControl() != held.control.Get()) return;
  if (hit.control->part == held.placement.part) held.control->OnTap(*hit.control);
}

void Pointers::DropLost() {
  // Backwards, since Drop erases from the vector.
  for (size_t i = pointers_.size(); i-- > 0;) {
    if (!IsUsable(pointers_[i].held.control)) Drop(pointers_[i].id);
  }
}

bool Pointers::IsPressing(const Control& control) const {
  return std::ranges::any_of(pointers_, [&](const Pointer& pointer) {
    return pointer.held.control.Get() == &control && pointer.held.placement.area.Contains(pointer.point);
  });
}

}  // namespace valley
