#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/listeners.h"

namespace valley {

class Painter;
struct Placement;

// A component that shows in its object's rectangle while it is enabled. Widgets are drawn in tree order,
// those of one object in the order they were added. Only the interface itself calls the hooks, whose areas
// and points are in canvas units from the top left.
class Widget : public Component {
 public:
  virtual void Paint(Painter&, const Placement&) const {}
  // Whether pointers stop here and so miss what lies behind.
  virtual bool StopsPointers(const Placement&) const { return false; }
  virtual std::string Caption(const Placement&) const { return {}; }
  // For further parts, in front of the object's children or of everything.
  virtual void PlaceOverChildren(const Placement&, std::vector<Placement>&) const {}
  virtual void PlaceOverAll(const Placement&, std::vector<Placement>&) const {}
};

// A widget that is worked by a pointer: a finger or the free mouse. It follows one pointer at a time, which
// may have come down on it or on an image among its descendants.
class Control : public Widget {
 public:
  bool interactable = true;

  bool StopsPointers(const Placement&) const override { return true; }
  // Whether it holds on to a pointer that a list around it would take for scrolling.
  virtual bool KeepsDrags() const { return false; }
  virtual void OnPress(const Placement&, Vec2) {}
  virtual void OnDrag(const Placement&, Vec2) {}
  // The pointer was lifted, or taken away.
  virtual void OnLetGo() {}
  // After OnLetGo, when it was lifted over the part it came down on.
  virtual void OnTap(const Placement&) {}

 protected:
  void BecomeSelected();
};

// A control that holds a value. Whoever changes the value, its listeners run at once, active or not.
template <class T>
class ValueControl : public Control {
 public:
  T Value() const { return value_; }
  void OnChange(std::function<void(T)> listener) { listeners_.Add(std::move(listener)); }
  template <class Owner>
  void OnChange(Receiver<Owner> owner, void (Owner::*member)(T)) {
    OnChange(BindMember(owner, member));
  }

 protected:
  explicit ValueControl(T value) : value_(value) {}
  void Change(T value) {
    if (value == value_) return;
    value_ = value;
    listeners_.Run(*this, value);
  }

 private:
  T value_;
  Listeners<T> listeners_;
};

}  // namespace valley
