/*
 * Describes the screen for a caller outside the UI: what shows and where, what a tap would reach,
 * and how to bring something into view. The queries build a Screen anew, so they see the scene as
 * it is at the call. Placements are in canvas units, and `scale` takes them to pixels and back.
 * The scroll functions place nothing and work on the lists directly.
 */
#include "engine/ui/survey.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/placement.h"
#include "engine/ui/widgets.h"

namespace valley {
namespace {

struct Screen {
  Screen(const Scene& scene, InputMode mode)
      : scale(PixelsPerCanvasUnit(scene.GetEngine().GetDisplay().size)),
        placements(PlaceWidgets(scene, scene.GetEngine().GetDisplay().size, mode)) {
    std::erase_if(placements, [](const Placement& placement) { return !placement.inSight; });
  }

  float scale;
  std::vector<Placement> placements;
};

// The first caption of the object, or for a button of its whole tree, which follows it in the list.
std::string CaptionOf(std::span<const Placement> fromItOn) {
  const SceneObject& object = fromItOn.front().Object();
  const bool isButton = static_cast<bool>(object.Get<Button>());
  for (const Placement& placement : fromItOn) {
    // An object's own widgets come first in the list and its tree straight after, so the first
    // placement outside ends the search.
    if (isButton ? !placement.Object().IsWithin(object) : &placement.Object() != &object) break;
    std::string caption = placement.widget->Caption(placement);
    if (!caption.empty()) return caption;
  }
  return {};
}

Color ColorOf(const SceneObject& object) {
  if (const Handle<Image> image = object.Get<Image>()) return image->color;
  const Handle<Text> text = object.Get<Text>();
  return text ? text->style.color : kWhite;
}

bool IsClickable(const Placement& placement, const HitFinder& hits) {
  if (!placement.Object().Get<Control>() || placement.Object().Get<ScrollList>()) return false;
  // Asks what a pointer at the centre would meet, so a widget covered there does not count.
  // Objects are compared rather than widgets, because the placement may be that of an image on the
  // same object as the button.
  const Hit hit = hits.At(placement.area.Center());
  return hit.UsableControl() && &hit.control->Object() == &placement.Object() &&
         hit.control->part == placement.part;
}

}  // namespace

// A control scrolled out of its list counts too, since ScrollIntoView can bring it back.
bool Reachable(const ShownWidget& widget) {
  return widget.clickable ||
         (widget.scrolledOut && widget.object->Get<Control>() && !widget.object->Get<ScrollList>());
}

std::vector<ShownWidget> ListShownWidgets(const Scene& scene, InputMode mode) {
  const Screen screen(scene, mode);
  const std::span<const Placement> all = screen.placements;
  const HitFinder hits(all);
  std::vector<ShownWidget> shown;
  for (size_t i = 0; i < all.size(); ++i) {
    const Placement& placement = all[i];
    const bool isWhole = placement.part == Placement::kWhole;
    const bool isListed = !shown.empty() && shown.back().object == placement.Object();
    // Whole widgets of one object follow each other, so a look at the last entry is enough to list
    // them once. A further part gets an entry of its own if it has a caption.
    if (isWhole ? isListed : placement.widget->Caption(placement).empty()) continue;
    shown.push_back({.object = placement.Object(),
                     .caption = CaptionOf(all.subspan(i)),
                     .rect = Scaled(placement.area, screen.scale),
                     .color = ColorOf(placement.Object()),
                     .clickable = IsClickable(placement, hits),
                     .scrolledOut = !placement.clip.Contains(placement.area.Center()) &&
                                    placement.Object().FindUpward<ScrollList>()});
  }
  return shown;
}

ObjectHandle ObjectUnderTap(const Scene& scene, Vec2 pixel) {
  const Screen screen(scene, InputMode::Touch);
  const Hit hit = HitTest(screen.placements, pixel / screen.scale);
  const Placement* reached = hit.control ? hit.control : hit.front;
  return reached ? &reached->Object() : nullptr;
}

std::optional<ShownStick> FindShownStick(const Scene& scene, StickRole role) {
  // Touch mode, because PlaceTree puts joysticks out of sight in any other.
  const Screen screen(scene, InputMode::Touch);
  for (const Placement& placement : screen.placements) {
    auto* stick = dynamic_cast<Joystick*>(placement.widget);
    if (!stick || stick->role != role) continue;
    return ShownStick{stick, placement.area.Center() * screen.scale,
                      Joystick::Radius(placement.area) * screen.scale};
  }
  return std::nullopt;
}

void ScrollIntoView(const SceneObject& object) {
  // Does not stop at the first list, so with nested lists the outer ones scroll as well.
  for (ObjectHandle link = object.Parent(); link; link = link->Parent()) {
    if (const Handle<ScrollList> list = link->Get<ScrollList>()) list->Reveal(object);
  }
}

void ScrollRowIntoView(const Scene& scene, std::string_view caption) {
  for (const Handle<ScrollList>& list : scene.FindAll<ScrollList>()) {
    if (!list->HoldsRows() || !IsShown(list->Object())) continue;
    // A row out of view has no child to look for, so it is found by its caption.
    if (const std::optional<size_t> row = list->FindRow(caption)) list->RevealRow(*row);
  }
}

}  // namespace valley
