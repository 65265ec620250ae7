#pragma once

#include "engine/ui/widget.h"

namespace valley {

// Makes its object's rectangle clickable. The look comes from the images and texts on and under the object,
// which are drawn darker while it is pressed or not interactable; their own colours stay as they are.
class Button final : public Control {
 public:
  enum class Fires { OnRelease, OnPress };

  explicit Button(Fires when = Fires::OnRelease) : fires(when) {}

  Fires fires;

  // Listeners run in binding order, and a copy of the button has the same ones.
  Button& OnClick(std::function<void()> listener);
  // Calls a member of a component, enabled or not, with the given arguments.
  template <class Owner, class... Params, class... Args>
  Button& OnClick(Receiver<Owner> owner, void (Owner::*member)(Params...), Args... args) {
    return OnClick(BindMember(owner, member, args...));
  }
  // Calls it on the clicked object or its nearest ancestor with an Owner, so each copy reaches its own.
  template <class Owner>
  Button& OnClick(void (Owner::*member)()) {
    listeners_.Add([member](Button& clicked) { (*clicked.FindUpward<Owner>().*member)(); });
    return *this;
  }

  // Selects the object and runs the listeners, shown or not.
  void Click();

  void OnPress(const Placement&, Vec2) override;
  void OnTap(const Placement&) override;

 private:
  Listeners<Button&> listeners_;
};

}  // namespace valley
