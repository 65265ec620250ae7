#pragma once

#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "drive/temporary_folder.h"
#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/ui/joystick.h"
#include "scenes/scenes.h"

namespace valley {

class Offscreen;
using Json = nlohmann::ordered_json;

// What went wrong in the game itself rather than in what it was asked to do: a fault of one of its scripts,
// or a scene that could not be built.
class GameFault : public Error {
 public:
  using Error::Error;
};

struct DriverOptions {
  std::filesystem::path dataFolder;  // a fresh temporary one if empty
  uint64_t seed = 1;
  PixelSize size{1280, 720};
  AudioOutput audioOutput = AudioOutput::None;
  std::function<void(Engine&)> start = StartGame;
};

// Plays the real game without a window, by touch, as fast as the machine allows. Whatever cannot be done
// throws an Error, and any fault of the game meanwhile a GameFault. docs/driver.md lists the commands.
class Driver {
 public:
  explicit Driver(const DriverOptions& options = {});
  ~Driver();

  // Carries out one line of commands and answers {"ok":true,...} or {"ok":false,"error":...}; a line with
  // nothing to do gets no answer.
  std::optional<Json> Answer(std::string_view line);

  Engine& GetEngine() { return engine_; }
  Scene& GetScene() const { return engine_.GetScene(); }
  // One of the game scene's managers, or its player.
  template <class T>
  T& InGame() const {
    const Handle<T> found = GetScene().FindFirst<T>();
    if (!found) throw Error("no game is being played");
    return *found;
  }
  // Inactive objects too.
  SceneObject& FindObject(std::string_view name) const;

  // Playing: these can do only what a player can.
  void RunFrame();
  void Wait(float seconds);
  void Click(std::string_view text);
  // A widget as ListShownWidgets gives it: the caption picks an option of a dropdown.
  void Tap(const SceneObject& widget, std::string_view caption = {});
  void Stick(StickRole role, Vec2 direction);

  // Looking: these run no frame.
  Json DescribeWidgets() const;
  Json DescribeObject(std::string_view name) const;
  // A character's health, or nothing for what is not one.
  std::optional<int> Health(std::string_view name) const;
  bool LiesDead(std::string_view name) const;
  Json DescribeState() const;
  Bitmap Shoot();

 private:
  struct Thumb {
    Vec2 direction{0};
    Handle<Joystick> on;
  };

  void HoldStick(StickRole role);
  void ThrowFaults();

  std::optional<TemporaryFolder> temporaryFolder_;
  Engine engine_;
  std::array<Thumb, 2> thumbs_;  // by role
  std::unique_ptr<Offscreen> offscreen_;
};

}  // namespace valley
