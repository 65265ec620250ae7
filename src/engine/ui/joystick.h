#pragma once

#include <optional>

#include "engine/ui/style.h"
#include "engine/ui/widget.h"

namespace valley {

// At a desktop the keys work the move stick and the captured mouse works the look stick.
enum class StickRole { Move, Look };

struct JoystickSkin {
  Patch base{
      .color = kWidgetDark.WithAlpha(0.35f), .cornerRadius = kInfinity, .rim = kWidgetLight.WithAlpha(0.5f)};
  Patch knob{.color = kWidgetLight.WithAlpha(0.6f), .cornerRadius = kInfinity, .rim = kWidgetDark};
  float knobShare = 0.42f;  // of the base's width
};

// A stick in the largest circle that fits its rectangle. It is drawn only while the player plays by touch.
class Joystick final : public Control {
 public:
  explicit Joystick(StickRole stickRole) : role(stickRole) {}

  StickRole role;
  JoystickSkin skin;
  // At 100 degrees a second per unit, a pixel of mouse travel turns the view by 0.12 degrees.
  float unitsPerMousePixel = 0.072f;

  // x to the right, y up; zero when let go or hidden. Fingers and keys stay within the unit disc. The mouse
  // gives this frame's travel, however far, so that the view follows it one to one.
  Vec2 Direction() const;

  static float Radius(const Rect& area);

  void Paint(Painter& painter, const Placement& placement) const override;
  bool KeepsDrags() const override { return true; }
  void OnPress(const Placement& placement, Vec2 point) override { OnDrag(placement, point); }
  void OnDrag(const Placement& placement, Vec2 point) override;
  void OnLetGo() override { byFinger_.value.reset(); }
  // Every frame, with what the keys and the mouse ask for.
  void Drive(Vec2 keyAxes, Vec2 mouseTravel);

 private:
  void OnDisabled() override { byDesktop_.value = Vec2(0); }

  NotCopied<std::optional<Vec2>> byFinger_;
  NotCopied<Vec2> byDesktop_;
};

}  // namespace valley
