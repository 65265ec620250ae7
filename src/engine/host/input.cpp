/*
 * Collects events as they are sent and lets a frame see them only from BeginFrame() on, so that
 * its answers stay the same throughout the frame.
 */
#include "engine/host/input.h"

namespace valley {

Vec2 Input::KeyAxes() const {
  const auto either = [this](Key a, Key b) { return IsDown(a) || IsDown(b) ? 1 : 0; };
  return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
          either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

void Input::BeginFrame() {
  events_.swap(queued_);
  queued_.clear();
  pressed_.reset();
  mouseTravel_ = Vec2(0);
  for (const InputEvent& event : events_) {
    if (const auto* move = std::get_if<MouseMoveEvent>(&event)) mouseTravel_ += move->travel;
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
      down_[static_cast<size_t>(key->key)] = key->down;
      // Kept apart from down_, so a key pressed and released within one frame still counts as
      // pressed.
      if (key->down) pressed_.set(static_cast<size_t>(key->key));
    }
  }
}

}  // namespace valley
