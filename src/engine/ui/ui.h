#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/desktop.h"

namespace valley {

class Button;
class Engine;
class Pointers;
class Typeface;

// Hands the player's input to the widgets of the current scene, and lists them for drawing.
class Ui {
 public:
  explicit Ui(Engine& engine);
  ~Ui();

  // At the start of every frame, whatever the time scale.
  void Update();
  DrawList Draw();

  // The object last clicked; it is set before the click's listeners run.
  ObjectHandle Selected() const { return selected_; }
  void Select(ObjectHandle object) { selected_ = object; }

  InputMode Mode() const { return mode_; }
  // At a desktop, while a look stick is shown and nothing that frees the mouse is.
  bool WantsMouseCaptured() const;
  // The point nearest to `pixel` where a pointer is well clear of anything it could click, so that a freed
  // mouse comes to rest on no button; `pixel` itself if there is no such point.
  Vec2 ClearOfControls(Vec2 pixel) const;

  // The fonts are read when first needed. This reads them now, and throws if they are missing or damaged.
  void LoadFonts() { GetTypeface(); }
  Typeface& GetTypeface();

 private:
  std::vector<Placement> Place() const;
  Vec2 ToCanvas(Vec2 pixel) const;
  bool IsMouseFreed() const;
  void Receive(const TouchEvent& touch);
  void Receive(const MouseMoveEvent& move);
  void Receive(const WheelEvent& wheel);
  void Receive(const KeyEvent& key);
  void PressKey(Key key);
  void DriveSticks();
  bool IsPressed(const SceneObject& object) const;

  Engine& engine_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<Pointers> pointers_;
  InputMode mode_ = InputMode::Desktop;
  ObjectHandle selected_;
  Vec2 mousePixel_{-1};
  Vec2 capturedTravel_{0};
  std::map<Key, Handle<Button>> heldKeys_;  // each with the button it clicked, if any
};

}  // namespace valley
