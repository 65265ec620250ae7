/*
 * Turns each frame's input events into presses, drags, scrolls and clicks on the widgets of the
 * current scene, and paints those widgets. Update passes the events in order to the Receive
 * overloads, which choose between touch and desktop mode and hand pointers on to Pointers; the
 * joysticks are driven last. Separately, `rest_` and its two flags remember what the player
 * pointed the free mouse at, so that PointerToClear can tell when something else has come under
 * it.
 */
#include "engine/ui/ui.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "engine/engine.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointers.h"
#include "engine/ui/widgets.h"

namespace valley {
namespace {

constexpr int kMousePointer = INT_MIN;  // no finger has this number
constexpr float kScrollPerNotch = 56;
constexpr Color kPressedTint{0.72f, 0.72f, 0.72f, 1};
constexpr Color kDimmedTint{0.72f, 0.72f, 0.72f, 1};

template <class T>
bool AnyShown(const Scene& scene, const auto& matches) {
  bool any = false;
  scene.ForEach<T>(
      [&](const T& one) { any = any || (one.IsEnabled() && matches(one) && IsShown(one.Object())); });
  return any;
}

// Whether something foreign stops pointers in front of the middle of the first placement.
bool IsCovered(std::span<const Placement> fromItOn) {
  const Placement& own = fromItOn.front();
  const Rect visible = own.VisibleArea();
  // A widget clipped away to nothing counts as covered, since no pointer could reach it. What
  // belongs to its own object, such as the label on a button, does not cover it.
  return !HasArea(visible) || std::ranges::any_of(fromItOn, [&](const Placement& other) {
    return other.Stops(visible.Center()) && !other.Object().IsWithin(own.Object());
  });
}

// Searches from front to back, so of two uncovered buttons bound to the same key the front one
// gets it. The subspan passed on holds the button and what is drawn over it.
Handle<Button> FindBoundButton(std::span<const Placement> placements, Key key) {
  for (size_t i = placements.size(); i-- > 0;) {
    auto* button = dynamic_cast<Button*>(placements[i].widget);
    if (!button || !button->interactable) continue;
    const Handle<KeyBinding> binding = button->Get<KeyBinding>();
    if (!binding || !binding->IsEnabled() || std::ranges::count(binding->keys, key) == 0) continue;
    if (!IsCovered(placements.subspan(i))) return button;
  }
  return {};
}

// A control lights up as a whole, cards and pictures on it too, as it darkens as a whole while pressed; the
// controls on it answer for themselves. A list's background is not something to click, so it does not light
// up.
bool Glows(const Placement& placement, const Hit& hover) {
  if (!hover.control) return false;
  const Control* control = hover.UsableControl();
  if (!control || control->Get<ScrollList>()) return false;
  // A control placed in several parts lights only the part under the mouse; the line below lights
  // its descendants only when it was hit as a whole.
  if (&placement.Object() == &control->Object()) return placement.part == hover.control->part;
  return hover.control->part == Placement::kWhole &&
         placement.Object().FindUpward<Control>().Get() == control;
}

}  // namespace

Ui::Ui(Engine& engine)
    : engine_(engine), painter_(std::make_unique<Painter>()), pointers_(std::make_unique<Pointers>()) {}

Ui::~Ui() = default;

Typeface& Ui::GetTypeface() { return painter_->GetTypeface(); }

// Worked out afresh for each event that needs it, since any listener may have rearranged the screen.
std::vector<Placement> Ui::Place() const {
  return PlaceWidgets(engine_.GetScene(), engine_.GetDisplay().size, mode_);
}

Vec2 Ui::ToCanvas(Vec2 pixel) const { return pixel / PixelsPerCanvasUnit(engine_.GetDisplay().size); }

bool Ui::IsMouseFreed() const {
  return AnyShown<FreesMouse>(engine_.GetScene(), [](const FreesMouse&) { return true; });
}

bool Ui::WantsMouseCaptured() const {
  if (engine_.GetInput().lockCursor) return true;
  const auto looks = [](const Joystick& stick) { return stick.role == StickRole::Look; };
  return mode_ == InputMode::Desktop && AnyShown<Joystick>(engine_.GetScene(), looks) && !IsMouseFreed();
}

// Gathers the visible areas of the controls that a click in their middle would reach, then tries a
// grid of points 20 units apart and keeps the clear one nearest to the wanted place.
Vec2 Ui::ClearOfControls(Vec2 pixel) const {
  constexpr float kRoom = 40, kStep = 20;  // canvas units
  const std::vector<Placement> placements = Place();
  std::vector<Rect> targets;
  for (const Placement& placement : placements) {
    const auto* control = dynamic_cast<const Control*>(placement.widget);
    if (!control || !control->interactable || control->Get<ScrollList>()) continue;
    const Rect visible = placement.VisibleArea();
    if (HasArea(visible) && HitTest(placements, visible.Center()).control == &placement)
      targets.push_back(visible);
  }
  const auto isClear = [&](Vec2 point) {
    return std::ranges::none_of(targets, [&](const Rect& target) {
      // The distance to the nearest edge, and zero inside. For a target from (100, 100) to (200,
      // 140) and a point at (230, 120) the larger differences are (30, -20), clamped to (30, 0),
      // so the point is 30 away and not clear.
      return glm::length(glm::max(glm::max(target.min - point, point - target.max), 0.f)) < kRoom;
    });
  };
  const Rect room = Inset(Rect{Vec2(0), CanvasSize(engine_.GetDisplay().size)}, Vec2(kRoom));
  const Vec2 wanted = ToCanvas(pixel);
  // The pixel goes back unchanged, not converted to canvas units and back, because PointerToClear
  // compares for exact equality.
  if (room.Contains(wanted) && isClear(wanted)) return pixel;
  std::optional<Vec2> best;
  for (float y = room.min.y; y <= room.max.y; y += kStep) {
    for (float x = room.min.x; x <= room.max.x; x += kStep) {
      const Vec2 point{x, y};
      if ((!best || glm::distance(point, wanted) < glm::distance(*best, wanted)) && isClear(point))
        best = point;
    }
  }
  return best ? *best * PixelsPerCanvasUnit(engine_.GetDisplay().size) : pixel;
}

// Empty over a list's background or where no usable control lies, so a mouse there has nothing to
// be moved away from.
Ui::Rest Ui::RestAt(Vec2 pixel) const {
  const std::vector<Placement> placements = Place();
  Control* control = HitTest(placements, ToCanvas(pixel)).UsableControl();
  if (!control || control->Get<ScrollList>()) return {};
  const Handle<Text> caption = control->Object().FindDownward<Text>();
  return {control, caption ? caption->text : std::string()};
}

// Before anything else can change what lies under the mouse, what it was moved onto is noted.
void Ui::SettlePointer() {
  if (!restPending_) return;
  restPending_ = clickedSinceRest_ = false;
  rest_ = RestAt(mousePixel_);
}

std::optional<Vec2> Ui::PointerToClear() const {
  // The position starts at -1, so a negative x also covers the time before the mouse was first
  // heard of.
  if (mode_ != InputMode::Desktop || WantsMouseCaptured() || mousePixel_.x < 0 || restPending_) return {};
  const Rest now = RestAt(mousePixel_);
  // The same control counts as new only if it was clicked and its words have changed since. A
  // button whose caption changes by itself leaves the mouse alone.
  if (!now.control || (now.control == rest_.control && (!clickedSinceRest_ || now.caption == rest_.caption)))
    return {};
  const Vec2 clear = ClearOfControls(mousePixel_);
  if (clear == mousePixel_) return {};
  return clear;
}

void Ui::PutPointer(Vec2 pixel) {
  mousePixel_ = pixel;
  pointers_->Move(kMousePointer, ToCanvas(pixel));
  // Settled at once, so that whatever lies at the new place counts as pointed at and the mouse is
  // not moved again on its account.
  restPending_ = true;
  SettlePointer();
}

void Ui::Update() {
  pointers_->DropLost();
  // Adds up over the events of one frame only; DriveSticks uses the sum at the end.
  capturedTravel_ = Vec2(0);
  for (const InputEvent& event : engine_.GetInput().Events()) {
    // A run of moves needs only one look at the end of it. Any other event may run listeners that
    // rearrange the screen, so the pointer is settled before it.
    if (!std::holds_alternative<MouseMoveEvent>(event)) SettlePointer();
    std::visit([this](const auto& specific) { Receive(specific); }, event);
  }
  SettlePointer();
  DriveSticks();
}

void Ui::Receive(const TouchEvent& touch) {
  const Vec2 point = ToCanvas(touch.position);
  switch (touch.phase) {
    case TouchEvent::Phase::Down:
      // Set before Place, which lays the widgets out for the current mode.
      mode_ = InputMode::Touch;
      return pointers_->Press(touch.finger, point, Place());
    case TouchEvent::Phase::Move: return pointers_->Move(touch.finger, point);
    case TouchEvent::Phase::Up: return pointers_->Lift(touch.finger, point, Place());
  }
}

void Ui::Receive(const MouseMoveEvent& move) {
  // Asked before the mode changes below, because the answer depends on the mode.
  const bool captured = WantsMouseCaptured();
  // A captured mouse rests nowhere; the host puts it down when it frees it.
  restPending_ |= !captured && move.position != mousePixel_;
  mousePixel_ = move.position;
  if (captured) capturedTravel_ += move.travel;
  // An event without travel does not take the interface out of touch mode.
  if (move.travel != Vec2(0)) mode_ = InputMode::Desktop;
  pointers_->Move(kMousePointer, ToCanvas(mousePixel_));
}

void Ui::Receive(const WheelEvent& wheel) {
  mode_ = InputMode::Desktop;
  if (WantsMouseCaptured()) return;
  const std::vector<Placement> placements = Place();
  const Hit hit = HitTest(placements, ToCanvas(mousePixel_));
  if (!hit.list) return;
  auto& list = static_cast<ScrollList&>(*hit.list->widget);
  // Two notches at 56 units each take 112 off the offset, or add as much when the wheel turns the
  // other way.
  list.ScrollTo(list.Offset() - wheel.notches * kScrollPerNotch);
  restPending_ = true;  // the player brought the rows under the mouse
}

void Ui::Receive(const KeyEvent& key) {
  if (key.down) {
    // A key that repeats while it is held is still one press.
    if (heldKeys_.try_emplace(key.key).second) PressKey(key.key);
    return;
  }
  heldKeys_.erase(key.key);
  if (key.key != Key::MouseLeft) return;
  // What the click may change is what the button said as it was clicked.
  if (Rest now = RestAt(mousePixel_); now.control == rest_.control) rest_ = std::move(now);
  // The key was let go above, so a bound button is no longer held down by it while the listeners
  // of this click run.
  pointers_->Lift(kMousePointer, ToCanvas(mousePixel_), Place());
  clickedSinceRest_ = true;
}

void Ui::PressKey(Key key) {
  // Read before the switch to desktop mode, which could itself make the mouse wanted for capture.
  const bool mouseWasCaptured = WantsMouseCaptured();
  mode_ = InputMode::Desktop;
  // A free mouse works the widgets with its left button alone, and its other buttons do nothing
  // here. While captured, mouse buttons are looked up among the key bindings like any key.
  if (IsMouseButton(key) && !mouseWasCaptured) {
    if (key == Key::MouseLeft) pointers_->Press(kMousePointer, ToCanvas(mousePixel_), Place());
  } else if (const Handle<Button> button = FindBoundButton(Place(), key)) {
    // Fills in the entry that Receive made, so that IsPressed darkens this button until the key is
    // let go.
    heldKeys_[key] = button;
    button->Click();
  }
}

void Ui::DriveSticks() {
  Vec2 keys = engine_.GetInput().KeyAxes(), travel = capturedTravel_;
  // While something frees the mouse, the sticks are still driven, but with zeros. The scene is
  // searched for it only when there is input to suppress.
  if ((keys != Vec2(0) || travel != Vec2(0)) && IsMouseFreed()) keys = travel = Vec2(0);
  engine_.GetScene().ForEach<Joystick>([&](Joystick& stick) { stick.Drive(keys, travel); });
}

bool Ui::IsPressed(const SceneObject& object) const {
  const Handle<Button> button = object.FindUpward<Button>();
  // Keys that clicked nothing are held with an empty handle. Without this return, an object under
  // no button would match such an entry and be darkened.
  if (!button) return false;
  return pointers_->IsPressing(*button) ||
         std::ranges::any_of(heldKeys_, [&](const auto& held) { return held.second == button; });
}

DrawList Ui::Draw() {
  const std::vector<Placement> placements = Place();
  // In touch mode or with a captured mouse nothing is hovered, and the empty hit makes Glows
  // answer false throughout.
  const bool hovering = mode_ == InputMode::Desktop && !WantsMouseCaptured();
  const Hit hover = hovering ? HitTest(placements, ToCanvas(mousePixel_)) : Hit();
  painter_->BeginPicture(PixelsPerCanvasUnit(engine_.GetDisplay().size));
  for (const Placement& placement : placements) {
    if (!placement.inSight) continue;
    // Pressed comes before dimmed and hovered, and a pressed button takes the widgets on it along,
    // since IsPressed looks upward from each.
    if (IsPressed(placement.Object())) {
      painter_->Paint(placement, {kPressedTint});
    } else {
      painter_->Paint(placement, {placement.dimmed ? kDimmedTint : kWhite, Glows(placement, hover)});
    }
  }
  return painter_->EndPicture();
}

}  // namespace valley
