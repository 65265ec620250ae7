#include "engine/host/gl_window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/base/error.h"
#include "engine/render/gl.h"

namespace valley {
namespace {

constexpr int kSmoothingSamples = 4;
constexpr Uint64 kFrameWaitMilliseconds = 300;

class Video {
 public:
  explicit Video(bool withoutDisplay) {
    // Interrupting the program ends it at once, also where nobody reads events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A missing driver gets our one line, without a page of the loader's own warnings.
    SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);
    if (withoutDisplay) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Without a session folder there can be no Wayland, and merely trying it prints a complaint.
    if (!driverWasChosen && !SDL_getenv("XDG_RUNTIME_DIR"))
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      throw Error("cannot start the video driver: {}", SDL_GetError());
    // Finding no display, SDL settles for a driver whose windows nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverWasChosen && (driver == "offscreen" || driver == "dummy")) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw Error("cannot open a window: there is no display");
    }
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

struct GlWindow::Native {
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  std::optional<bool> verticalSync;
  bool fitsScreen = false;

  explicit Native(bool withoutDisplay) : video(withoutDisplay) {}

  // Replaces the window with a hidden one.
  bool Open(const WindowOptions& options, int samples) {
    context.reset();
    window.reset();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window.reset(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    return context != nullptr;
  }

  // The window manager tells the size of its frame a moment after the window shows; without one, or with
  // one that draws no frame, it is nothing.
  void FitScreen() {
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(window.get());
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    const auto framed = [&] {
      SDL_PumpEvents();
      SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right);
      return top + left + bottom + right > 0;
    };
    for (const Uint64 start = SDL_GetTicks64();
         !framed() && SDL_GetTicks64() - start < kFrameWaitMilliseconds;)
      SDL_Delay(5);
    const Vec2 room(usable.w - left - right, usable.h - top - bottom);
    PixelSize size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    const float scale = std::min({1.f, room.x / size.x, room.y / size.y});
    if (scale == 1) return;
    const PixelSize fitted = glm::max(PixelSize(Vec2(size) * scale), PixelSize(1));
    SDL_SetWindowSize(window.get(), fitted.x, fitted.y);
    SDL_SetWindowPosition(window.get(), usable.x + left + (static_cast<int>(room.x) - fitted.x) / 2,
                          usable.y + top + (static_cast<int>(room.y) - fitted.y) / 2);
  }
};

GlWindow::GlWindow(const WindowOptions& options) : native_(std::make_unique<Native>(options.withoutDisplay)) {
  // Only a context can tell whether smoothing is affordable, and smoothing takes a new window.
  bool opened = native_->Open(options, 0);
  if (opened && !options.withoutDisplay && !IsSoftwareRasteriser()) {
    opened = native_->Open(options, kSmoothingSamples) || native_->Open(options, 0);
  }
  if (!opened)
    throw Error("cannot start OpenGL ES 3.0; is a graphics driver installed? ({})", SDL_GetError());
  native_->fitsScreen = options.fitsScreen && !options.hidden;
  if (options.fullScreen) SetFullScreen(true);
  if (options.hidden) return;
  SDL_ShowWindow(native_->window.get());
  if (native_->fitsScreen && !options.fullScreen) native_->FitScreen();
}

GlWindow::~GlWindow() = default;

PixelSize GlWindow::DrawableSize() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(native_->window.get(), &size.x, &size.y);
  return size;
}

PixelSize GlWindow::Size() const {
  PixelSize size;
  SDL_GetWindowSize(native_->window.get(), &size.x, &size.y);
  return size;
}

bool GlWindow::IsFullScreen() const {
  return SDL_GetWindowFlags(native_->window.get()) & SDL_WINDOW_FULLSCREEN;
}

void GlWindow::SetFullScreen(bool on) {
  SDL_SetWindowFullscreen(native_->window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!on && native_->fitsScreen) native_->FitScreen();
}

void GlWindow::SetVerticalSync(bool on) {
  if (native_->verticalSync == on) return;
  native_->verticalSync = on;
  SDL_GL_SetSwapInterval(on);
}

void GlWindow::Swap() { SDL_GL_SwapWindow(native_->window.get()); }

}  // namespace valley
