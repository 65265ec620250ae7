#pragma once

#include <span>
#include <vector>

#include "engine/ui/placement.h"

namespace valley {

// The fingers, and the free mouse, that are holding controls. Points are in canvas units from the top left.
class Pointers {
 public:
  void Press(int id, Vec2 point, std::span<const Placement> placements);
  void Move(int id, Vec2 point);
  void Lift(int id, Vec2 point, std::span<const Placement> placements);
  // Takes the pointers off whatever has been hidden, disabled or destroyed under them.
  void DropLost();

  // Whether a pointer came down on the control and is still over it.
  bool IsPressing(const Control& control) const;

 private:
  // A control and where it lay when the pointer came down.
  struct Grip {
    Handle<Control> control;
    Placement placement;
  };
  struct Pointer {
    int id;
    Vec2 start, point;
    Grip held;
    Grip list;  // takes over once the pointer is dragged
  };

  Pointer* Find(int id);
  Grip GripIfFree(const Placement* placement) const;
  // Gives what the pointer held.
  Grip Drop(int id);

  std::vector<Pointer> pointers_;
};

}  // namespace valley
