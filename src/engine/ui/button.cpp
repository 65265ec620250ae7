#include "engine/ui/button.h"

namespace valley {

Button& Button::OnClick(std::function<void()> listener) {
  listeners_.Add([listener = std::move(listener)](Button&) { listener(); });
  return *this;
}

void Button::Click() {
  BecomeSelected();
  listeners_.Run(*this, *this);
}

void Button::OnPress(const Placement&, Vec2) {
  if (fires == Fires::OnPress) Click();
}

void Button::OnTap(const Placement&) {
  if (fires == Fires::OnRelease) Click();
}

}  // namespace valley
