#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/ui/survey.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"
#include "support/engine_test.h"

namespace valley {

// An empty canvas in a window of 1280x720, where a canvas unit is a pixel.
class UiTest : public EngineTest {
 protected:
  using Phase = TouchEvent::Phase;
  using Log = std::vector<std::string>;

  UiTest() { canvas.Add<Canvas>(); }

  Ui& GetUi() { return engine.GetUi(); }

  // `corner` counts from the parent's top left, y down, as pixels do.
  static SceneObject& Put(SceneObject& parent, std::string name, Vec2 corner, Vec2 size = {100, 100}) {
    return CreateWidget(parent, std::move(name), Anchor::kTopLeft, {corner.x, -corner.y}, size);
  }
  // A button that notes its clicks under its name.
  Button& PutButton(SceneObject& parent, const std::string& name, Vec2 corner, Vec2 size = {100, 100}) {
    return Put(parent, name, corner, size).Add<Button>().OnClick([this, name] { clicks.push_back(name); });
  }
  Log TakeClicks() { return std::exchange(clicks, {}); }

  void Send(const InputEvent& event) {
    engine.GetInput().Send(event);
    engine.RunFrame();
  }
  void Touch(Phase phase, Vec2 pixel, int finger = 0) { Send(TouchEvent{phase, finger, pixel}); }
  void Tap(Vec2 pixel) {
    Touch(Phase::Down, pixel);
    Touch(Phase::Up, pixel);
  }
  void Stroke(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
  }
  void PointMouse(Vec2 pixel) { Send(MouseMoveEvent{pixel, {1, 0}}); }

  // By caption or by name; without an object when there is none.
  ShownWidget Shown(const std::string& name) {
    for (const ShownWidget& widget : ListShownWidgets(GetScene(), GetUi().Mode())) {
      if (widget.caption == name || widget.object->Name() == name) return widget;
    }
    return {};
  }
  std::vector<DrawList::Quad> Quads() { return GetUi().Draw().quads; }

  SceneObject& canvas = GetScene().Create("Canvas");
  Log clicks;
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << testing::PrintToString(rect.min) << " to " << testing::PrintToString(rect.max);
}

}  // namespace valley
