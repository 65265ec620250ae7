#pragma once

#include <concepts>

#include "engine/host/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/style.h"
#include "engine/ui/widget.h"

// How a keyboard and a mouse reach controls that are laid out for touch.
namespace valley {

// What the player used last.
enum class InputMode { Desktop, Touch };

// "E", "Esc", "LMB".
std::string KeyCaption(Key key);
inline bool IsMouseButton(Key key) { return key >= Key::MouseLeft && key <= Key::MouseMiddle; }

// Lets keys click the button on its object while that is shown, interactable and not covered. Of several with
// the same key the front-most is clicked. Mouse buttons count only while the mouse is captured.
class KeyBinding final : public Widget {
 public:
  explicit KeyBinding(std::same_as<Key> auto... bound) : keys{bound...} {}

  std::vector<Key> keys;
  // At a desktop the first key is shown on a small cap, centred on this point of the button.
  bool showsHint = true;
  Anchor hintAt = Anchor::kBottom;
  Patch hintCap{.color = kWidgetDark, .cornerRadius = 5, .rim = kWidgetRim};
  TextStyle hintStyle{.size = 14, .bold = true, .wrap = false};

  void Paint(Painter& painter, const Placement& placement) const override;
  void PlaceOverChildren(const Placement& own, std::vector<Placement>& placements) const override;
};

// Marks a window, menu or conversation. While one is shown the mouse is free, and neither it nor the keys
// work the sticks.
class FreesMouse final : public Component {};

// Keeps its object's tree out of sight and out of the pointers' reach in the other mode. Active flags stay as
// they are, and the keys and the mouse still work the sticks and bound buttons within.
class ShownOnlyIn final : public Component {
 public:
  explicit ShownOnlyIn(InputMode inputMode) : mode(inputMode) {}

  InputMode mode;
};

}  // namespace valley
