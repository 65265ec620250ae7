#include "engine/host/host.h"

#include <SDL.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/engine.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/sdl_input.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"

namespace valley {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Where nothing waits for the display, this does.
constexpr auto kShortestPicture = 4ms;
constexpr auto kNapWhileMinimised = 50ms;
// The system tells of a move of the mouse by the game soon after it; should it not, it never will.
constexpr auto kLongestWarp = 250ms;

class Host {
 public:
  Host(Engine& engine, const WindowOptions& options) : engine_(engine), window_(options) {}

  void Run() {
    auto last = Clock::now();
    while (!engine_.IsQuitting()) {
      std::this_thread::sleep_until(last + (minimised_ ? kNapWhileMinimised : kShortestPicture));
      const auto now = Clock::now();
      const std::chrono::duration<double> passed = now - std::exchange(last, now);
      ReadEvents();
      if (minimised_) continue;
      RunFrames(pacer_.FramesDue(passed.count()));
      ObeyGame();
      renderer_.Draw(engine_.GetScene(), engine_.GetUi().Draw(), engine_.GetDisplay(), pacer_.Between());
      window_.Swap();
    }
  }

 private:
  void ReadEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Receive(event);
    engine_.GetDisplay().size = glm::max(window_.DrawableSize(), PixelSize(1));
  }

  void Receive(const SDL_Event& event) {
    if (IsBeforeWarp(event)) return;
    if (event.type == SDL_QUIT) engine_.Quit();
    if (event.type == SDL_WINDOWEVENT) {
      minimised_ = SDL_GetWindowFlags(SDL_GetWindowFromID(event.window.windowID)) & SDL_WINDOW_MINIMIZED;
    }
    if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_F11) {
      window_.SetFullScreen(!window_.IsFullScreen());
    }
    const PixelSize picture = engine_.GetDisplay().size;
    const float pixelsPerPoint = static_cast<float>(picture.x) / std::max(1, window_.Size().x);
    if (const auto input = TranslateInput(event, picture, pixelsPerPoint)) engine_.GetInput().Send(*input);
  }

  void RunFrames(int count) {
    for (int frame = 1; frame <= count; ++frame) {
      if (frame == count) renderer_.RememberPlaces(engine_.GetScene());
      engine_.RunFrame();
    }
  }

  void ObeyGame() {
    window_.SetVerticalSync(engine_.GetDisplay().verticalSync);
    Ui& ui = engine_.GetUi();
    if (const bool wanted = ui.WantsMouseCaptured(); mouseCaptured_ != wanted) {
      SDL_SetRelativeMouseMode(wanted ? SDL_TRUE : SDL_FALSE);
      if (!wanted) FreeMouse();
      mouseCaptured_ = wanted;
    } else if (const std::optional<Vec2> clear = wanted ? std::nullopt : ui.PointerToClear()) {
      // Before the picture shows what came under it, so that no click meant for something else lands there.
      WarpMouse(*clear / PixelsPerPoint());
    }
  }

  // Where it was freed the last time, or at first in the middle; and on no button either way, since a
  // click that only meant to take hold of the pointer would press it.
  void FreeMouse() {
    const Vec2 wanted = freedAt_.value_or(Vec2(window_.Size()) / 2.f);
    freedAt_ = engine_.GetUi().ClearOfControls(wanted * PixelsPerPoint()) / PixelsPerPoint();
    WarpMouse(*freedAt_);
  }

  // The widgets learn of it at once, and what the system tells of the mouse until it reports the move
  // happened before: a press among it was made at a button that is no longer there.
  void WarpMouse(Vec2 point) {
    const glm::ivec2 at(point);
    SDL_WarpMouseInWindow(nullptr, at.x, at.y);
    engine_.GetUi().PutPointer(Vec2(at) * PixelsPerPoint());
    warp_ = Warp{at, Clock::now()};
  }

  bool IsBeforeWarp(const SDL_Event& event) {
    if (!warp_ || Clock::now() - warp_->when > kLongestWarp) {
      warp_.reset();
      return false;
    }
    if (event.type == SDL_MOUSEMOTION) {
      if (glm::ivec2(event.motion.x, event.motion.y) == warp_->to) warp_.reset();
      return true;
    }
    return event.type == SDL_MOUSEBUTTONDOWN;
  }

  float PixelsPerPoint() const {
    return static_cast<float>(engine_.GetDisplay().size.x) / std::max(1, window_.Size().x);
  }

  Engine& engine_;
  GlWindow window_;
  Renderer renderer_;
  FramePacer pacer_;
  bool mouseCaptured_ = false;
  std::optional<Vec2> freedAt_;  // in the window's points
  struct Warp {
    glm::ivec2 to;  // in the window's points
    Clock::time_point when;
  };
  std::optional<Warp> warp_;  // that the system has not yet told of
  bool minimised_ = false;
};

}  // namespace

void PlayInWindow(Engine& engine, const WindowOptions& options) {
  // Fingers and the mouse are told apart, so neither may pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  engine.GetUi().LoadFonts();
  Host(engine, options).Run();
}

}  // namespace valley
