#pragma once

#include <bitset>
#include <span>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace valley {

// Keys by their place on the keyboard, and the mouse buttons.
// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Up, Down, Left, Right, Space, Enter, Tab, Escape, LeftShift, LeftControl,
  MouseLeft, MouseRight, MouseMiddle,
  Count
};
// clang-format on

// Positions are pixels from the top left of the picture.
struct TouchEvent {
  enum class Phase { Down, Move, Up } phase;
  int finger;
  Vec2 position;
};
struct MouseMoveEvent {
  Vec2 position;
  Vec2 travel;  // goes on counting while the mouse is captured
};
struct WheelEvent {
  float notches;  // positive away from the player
};
struct KeyEvent {
  Key key;
  bool down;
};
using InputEvent = std::variant<TouchEvent, MouseMoveEvent, WheelEvent, KeyEvent>;

// What the player did since the last frame. Widgets read the events; scripts rarely need anything here.
class Input {
 public:
  // From the host or the driver; it counts from the next frame.
  void Send(const InputEvent& event) { queued_.push_back(event); }

  std::span<const InputEvent> Events() const { return events_; }
  bool IsDown(Key key) const { return down_[static_cast<size_t>(key)]; }
  bool WasPressed(Key key) const { return pressed_[static_cast<size_t>(key)]; }
  Vec2 MouseTravel() const { return mouseTravel_; }
  // WASD and the arrows: x to the right, y forward, each -1, 0 or 1.
  Vec2 KeyAxes() const;

  // Holds the mouse captured even where the widgets would free it.
  bool lockCursor = false;

 private:
  friend class Engine;
  using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

  void BeginFrame();

  std::vector<InputEvent> queued_;
  std::vector<InputEvent> events_;
  Keys down_;
  Keys pressed_;
  Vec2 mouseTravel_{0};
};

}  // namespace valley
