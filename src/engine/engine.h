#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/base/random.h"
#include "engine/host/display.h"
#include "engine/host/input.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_load.h"
#include "engine/scene/time.h"

namespace valley {

class Audio;
class FolderLock;
class Ui;

struct EngineOptions {
  uint64_t seed = 1;
  std::filesystem::path dataFolder;  // where this player's saves and settings are kept
  AudioOutput audioOutput = AudioOutput::None;
  SceneLoad::Pace backgroundLoads = SceneLoad::Pace::Steady;
};

// One running game: the current scene and everything that outlives it. It needs no window; a host or the
// driver feeds it input, runs its frames and draws it. It starts in an empty scene.
class Engine {
 public:
  explicit Engine(const EngineOptions& options = {});
  ~Engine();

  // In order: input and widgets, physics and contacts, OnFrame, routines, agents, clips, effects and sound,
  // destruction, the change of scene. Throws only when a scene cannot be built.
  void RunFrame();

  Scene& GetScene() const { return *scene_; }
  Time& GetTime() { return time_; }
  Random& GetRandom() { return random_; }
  Input& GetInput() { return input_; }
  Display& GetDisplay() { return display_; }
  Audio& GetAudio() const { return *audio_; }
  Ui& GetUi() const { return *ui_; }
  const std::filesystem::path& DataFolder() const { return options_.dataFolder; }
  // Whether this game may write to its data folder: not while another running game has it, as told on
  // standard error when this one starts.
  bool OwnsDataFolder() const { return options_.dataFolder.empty() || dataFolderLock_; }
  // Whether no other game can be writing there meanwhile.
  bool HoldsDataFolder() const;

  // The one T of this game, made on first use and kept across scene loads.
  template <class T>
  T& Shared() {
    std::shared_ptr<void>& shared = shared_[typeid(T)];
    if (!shared) shared = std::make_shared<T>();
    return *static_cast<T*>(shared.get());
  }

  void SetScriptOrder(ScriptOrder order) { scriptOrder_ = std::move(order); }
  const ScriptOrder& GetScriptOrder() const { return scriptOrder_; }

  void AddScene(std::string name, SceneBuilder builder);
  // Replaces the scene at the end of this frame, or right now between frames.
  void LoadScene(std::string_view name);
  // The current scene plays on meanwhile. A later request replaces this one.
  std::shared_ptr<const SceneLoad> LoadSceneInBackground(std::string_view name);
  bool IsLoadingScene() const { return load_ != nullptr; }

  // Asks the host to close the game.
  void Quit() { quitting_ = true; }
  bool IsQuitting() const { return quitting_; }

  // A script went wrong. Each different fault is printed once and remembered, for tests to fail on.
  void ReportFault(const std::string& line);
  std::vector<std::string> TakeFaults() { return std::exchange(faults_, {}); }

 private:
  friend class Script;

  void BeginLoad(std::string_view name, SceneLoad::Pace pace);
  void AdvanceLoad();
  void Simulate();

  EngineOptions options_;
  std::shared_ptr<const FolderLock> dataFolderLock_;
  Time time_;
  Random random_;
  Input input_;
  Display display_;
  RoutineScheduler routines_{time_};
  ScriptOrder scriptOrder_;
  std::vector<std::string> faults_;
  bool busy_ = false;
  bool quitting_ = false;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Ui> ui_;
  std::map<std::type_index, std::shared_ptr<void>> shared_;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::unique_ptr<Scene> scene_;
  std::shared_ptr<SceneLoad> load_;
};

}  // namespace valley
