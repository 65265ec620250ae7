/*
 * Translates SDL's events into the engine's own, one at a time and without keeping any state. Keys
 * and mouse buttons both end up as key events, positions become pixels of the picture, and
 * whatever has no counterpart in the engine gives nothing.
 */
#include "engine/host/sdl_input.h"

namespace valley {
namespace {

std::optional<Key> KeyAt(SDL_Scancode code) {
  // SDL numbers the letters and then 1 to 9 and 0 without a gap, and Key begins in the same order,
  // so subtracting is enough. Reordering either group in Key would break this.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0) return static_cast<Key>(code - SDL_SCANCODE_A);
  switch (code) {
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    default: return std::nullopt;
  }
}
// Catches a key inserted or removed before Digit0, but not two that trade places.
static_assert(static_cast<int>(Key::Digit0) == SDL_SCANCODE_0 - SDL_SCANCODE_A);

std::optional<Key> MouseButton(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return Key::MouseLeft;
    case SDL_BUTTON_RIGHT: return Key::MouseRight;
    case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
    default: return std::nullopt;
  }
}

std::optional<InputEvent> Pressed(std::optional<Key> key, int state) {
  if (!key) return std::nullopt;
  return KeyEvent{*key, state == SDL_PRESSED};
}

// SDL gives a finger's place as a fraction of the window: 0.5 across a picture 1280 wide becomes
// 640.
TouchEvent Touched(TouchEvent::Phase phase, const SDL_TouchFingerEvent& touch, PixelSize picture) {
  return {phase, static_cast<int>(touch.fingerId), Vec2(touch.x, touch.y) * Vec2(picture)};
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, PixelSize picture, float pixelsPerPoint) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key sends further key-downs, each of which would make Input report a new press.
      if (event.key.repeat) return std::nullopt;
      return Pressed(KeyAt(event.key.keysym.scancode), event.key.state);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return Pressed(MouseButton(event.button.button), event.button.state);
    case SDL_MOUSEMOTION:
      // Only the position is scaled: at 2 pixels per point, (100, 50) becomes (200, 100), while
      // the travel stays in SDL's units.
      return MouseMoveEvent{Vec2(event.motion.x, event.motion.y) * pixelsPerPoint,
                            Vec2(event.motion.xrel, event.motion.yrel)};
    case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
    case SDL_FINGERDOWN: return Touched(TouchEvent::Phase::Down, event.tfinger, picture);
    case SDL_FINGERMOTION: return Touched(TouchEvent::Phase::Move, event.tfinger, picture);
    case SDL_FINGERUP: return Touched(TouchEvent::Phase::Up, event.tfinger, picture);
    default: return std::nullopt;
  }
}

}  // namespace valley
