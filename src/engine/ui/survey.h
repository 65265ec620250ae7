#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/desktop.h"
#include "engine/ui/joystick.h"

// What is on the screen, for tools that play without eyes. Nothing here runs a frame or draws. Places are in
// pixels from the top left.
namespace valley {

// One object with all its widgets, or one option of an unfolded dropdown.
struct ShownWidget {
  ObjectHandle object;
  std::string caption;  // its own text or label; for a button without one, the first text under it
  Rect rect;
  Color color;               // of its image, or else of its text
  bool clickable = false;    // an interactable control that a tap in the middle of `rect` reaches
  bool scrolledOut = false;  // a list holds its middle out of view
};

// A control that a tap reaches now, or once its lists have scrolled it into view.
bool Reachable(const ShownWidget& widget);

// Back to front. A tap puts the interface in touch mode, so that is the mode to ask about before tapping.
std::vector<ShownWidget> ListShownWidgets(const Scene& scene, InputMode mode);

// The object of the control that a tap would reach, interactable or not, or else of the image that stops it.
ObjectHandle ObjectUnderTap(const Scene& scene, Vec2 pixel);

struct ShownStick {
  Handle<Joystick> joystick;
  Vec2 center;
  float radius;
};
std::optional<ShownStick> FindShownStick(const Scene& scene, StickRole role);

// Scrolls every list around the object until it shows.
void ScrollIntoView(const SceneObject& object);
// Scrolls each shown list that holds rows, rather than a child for each, to the row of that caption.
void ScrollRowIntoView(const Scene& scene, std::string_view caption);

}  // namespace valley
