#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/desktop.h"

namespace valley {

class Button;
class Control;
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
  // Where the free mouse should be taken, now that something it could click has come under it without the
  // player moving it there: a window that showed, or a button that took the place of, or new words on, the
  // one just clicked. None while it rests on what the player pointed at.
  std::optional<Vec2> PointerToClear() const;
  // The host has moved the mouse there.
  void PutPointer(Vec2 pixel);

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

  // What the free mouse rests on, and what that says.
  struct Rest {
    Handle<Control> control;
    std::string caption;
  };
  Rest RestAt(Vec2 pixel) const;
  void SettlePointer();

  Engine& engine_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<Pointers> pointers_;
  InputMode mode_ = InputMode::Desktop;
  ObjectHandle selected_;
  Vec2 mousePixel_{-1};
  Rest rest_;
  bool restPending_ = false;  // the mouse has moved since `rest_` was found
  bool clickedSinceRest_ = false;
  Vec2 capturedTravel_{0};
  std::map<Key, Handle<Button>> heldKeys_;  // each with the button it clicked, if any
};

}  // namespace valley
