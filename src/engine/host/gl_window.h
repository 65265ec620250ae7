#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

namespace valley {

struct WindowOptions {
  std::string title;
  PixelSize size{1280, 720};
  // Shrinks, keeping its shape, until it fits the screen with its frame, clear of panels and docks.
  bool fitsScreen = false;
  bool fullScreen = false;
  bool hidden = false;
  bool withoutDisplay = false;  // needs no display server, and is never seen
};

// A resizable window whose OpenGL ES 3.0 context is current for as long as it lives. It starts SDL's video
// and events. Edges are smoothed where a graphics card does the drawing.
class GlWindow {
 public:
  explicit GlWindow(const WindowOptions& options);
  ~GlWindow();

  // In pixels.
  PixelSize DrawableSize() const;
  // In the units of mouse events, which on a dense display are larger than pixels.
  PixelSize Size() const;
  bool IsFullScreen() const;
  void SetFullScreen(bool on);
  void SetVerticalSync(bool on);
  // Shows what has been drawn.
  void Swap();

 private:
  struct Native;

  std::unique_ptr<Native> native_;
};

}  // namespace valley
