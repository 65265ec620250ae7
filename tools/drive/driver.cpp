/*
 * Turns clicks, stick positions and waits into touch events and engine frames. Stick only records
 * a direction; RunFrame turns it into touches just before the engine steps, so a push lasts over
 * later frames until it is changed. Click looks a widget up by text and hands it to Tap, which
 * sends the touch and runs a frame itself. Faults are collected after the frame, so a broken
 * script surfaces in the command that ran it.
 */
#include "drive/driver.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/render/offscreen.h"
#include "engine/ui/survey.h"
#include "game/items/slot_info.h"

namespace valley {
namespace {

// The thumbs are the fingers numbered by their sticks' roles.
constexpr int kTappingFinger = 2;

// The front-most widget that matches; one that can be tapped goes before one that cannot.
std::optional<ShownWidget> BestMatch(const std::vector<ShownWidget>& widgets,
                                     const std::function<bool(const ShownWidget&)>& matches) {
  const auto worth = [](const ShownWidget& widget) {
    return widget.clickable ? 2 : Reachable(widget) ? 1 : 0;
  };
  std::optional<ShownWidget> best;
  for (const ShownWidget& widget : widgets) {
    // With >= a later widget wins a tie, which relies on the list running from back to front: of
    // worths 1, 2, 2, 1 the third is taken.
    if (matches(widget) && (!best || worth(widget) >= worth(*best))) best = widget;
  }
  return best;
}

}  // namespace

// temporaryFolder_ is declared before engine_, so it already exists when emplace fills it here,
// and it is destroyed only after the engine that uses its path.
Driver::Driver(const DriverOptions& options)
    : engine_(
          {.seed = options.seed,
           .dataFolder = options.dataFolder.empty() ? temporaryFolder_.emplace().Path() : options.dataFolder,
           .audioOutput = options.audioOutput}) {
  engine_.GetDisplay().size = options.size;
  options.start(engine_);
  ThrowFaults();
}

// Defined here because the header only declares Offscreen, and the unique_ptr needs the whole type
// to delete it.
Driver::~Driver() = default;

SceneObject& Driver::FindObject(std::string_view name) const {
  const ObjectHandle object = GetScene().FindIncludingInactive(name);
  if (!object) throw Error("there is no object named \"{}\"", name);
  return *object;
}

void Driver::RunFrame() {
  HoldStick(StickRole::Move);
  HoldStick(StickRole::Look);
  try {
    engine_.RunFrame();
  } catch (const std::exception& error) {
    throw GameFault("{}", error.what());
  }
  ThrowFaults();
}

void Driver::Wait(float seconds) {
  // Rounds to the nearest frame; less than half a frame, or a negative time, runs none.
  for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) RunFrame();
}

void Driver::Click(std::string_view text) {
  ScrollRowIntoView(GetScene(), text);
  const std::vector<ShownWidget> widgets = ListShownWidgets(GetScene(), InputMode::Touch);
  // Tried in this order: caption, object name, then the item in a slot. A way whose best match
  // cannot be reached gives way to the next.
  const std::function<bool(const ShownWidget&)> ways[] = {
      [&](const ShownWidget& widget) { return widget.caption == text; },
      [&](const ShownWidget& widget) { return widget.object->Name() == text; },
      [&](const ShownWidget& widget) {
        const auto slot = widget.object->Get<SlotInfo>();
        return slot && slot->item && slot->item->itemName == text;
      },
  };
  bool shown = false;
  for (const auto& way : ways) {
    const auto match = BestMatch(widgets, way);
    if (match && Reachable(*match)) return Tap(*match->object, match->caption);
    shown |= match.has_value();
  }
  throw Error("\"{}\" is {}", text, shown ? "covered, disabled or no control" : "not shown");
}

void Driver::Tap(const SceneObject& widget, std::string_view caption) {
  ScrollIntoView(widget);
  // Listed afresh, since scrolling may have moved the widget.
  const auto target =
      BestMatch(ListShownWidgets(GetScene(), InputMode::Touch), [&](const ShownWidget& shown) {
        return shown.object.Get() == &widget && (caption.empty() || shown.caption == caption);
      });
  if (!target) throw Error("\"{}\" is not shown", widget.Name());
  if (!target->clickable) throw Error("\"{}\" is covered or disabled", widget.Name());
  // Both phases go out before the frame, on a finger of their own, so a held stick keeps its
  // touch.
  for (const auto phase : {TouchEvent::Phase::Down, TouchEvent::Phase::Up}) {
    engine_.GetInput().Send(TouchEvent{phase, kTappingFinger, target->rect.Center()});
  }
  RunFrame();
}

void Driver::Stick(StickRole role, Vec2 direction) {
  // Letting go is allowed even while the stick is hidden; Thumbs in steering.cpp does so in its
  // destructor, which must not throw.
  if (direction != Vec2(0) && !FindShownStick(GetScene(), role)) throw Error("that stick is not shown");
  thumbs_[static_cast<int>(role)].direction = direction;
}

// A thumb that lost its stick to a window comes down on it again once it is back.
void Driver::HoldStick(StickRole role) {
  const int finger = static_cast<int>(role);
  Thumb& thumb = thumbs_[finger];
  const auto send = [&](TouchEvent::Phase phase, Vec2 at) {
    engine_.GetInput().Send(TouchEvent{phase, finger, at});
  };
  // A stick that reads zero while the thumb pushes has lost the touch. The finger is lifted and
  // may come down again further on in this same call.
  if (thumb.on && (thumb.direction == Vec2(0) || thumb.on->Direction() == Vec2(0))) {
    send(TouchEvent::Phase::Up, Vec2(-1));
    thumb.on = nullptr;
  }
  if (thumb.direction == Vec2(0)) return;
  const auto stick = FindShownStick(GetScene(), role);
  if (!stick) return;
  if (!thumb.on) {
    // Under a window the press would land on the window instead, so the thumb waits.
    if (ObjectUnderTap(GetScene(), stick->center) != &stick->joystick->Object()) return;
    send(TouchEvent::Phase::Down, stick->center);
    thumb.on = stick->joystick;
  }
  // Up is positive in a direction but negative on the screen: (0, 1) with centre (100, 600) and
  // radius 50 moves to (100, 550).
  send(TouchEvent::Phase::Move, stick->center + thumb.direction * Vec2(1, -1) * stick->radius);
}

Bitmap Driver::Shoot() {
  if (!offscreen_) offscreen_ = std::make_unique<Offscreen>();
  return offscreen_->Shoot(engine_);
}

void Driver::ThrowFaults() {
  const std::vector<std::string> faults = engine_.TakeFaults();
  if (!faults.empty()) throw GameFault("{}", faults.front());
}

}  // namespace valley
