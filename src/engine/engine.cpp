/*
 * Runs the game frame by frame and swaps its scenes. Scripts may ask for a new scene in mid-frame,
 * but the request only waits in `load_` until `AdvanceLoad` at the frame's end, so the scene they
 * run in stays alive under them. `busy_` tells the two cases apart: when it is down, `LoadScene`
 * advances the load at once.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/error.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_emitter.h"
#include "engine/storage/folder_lock.h"
#include "engine/ui/ui.h"

namespace valley {
namespace {

// Holds a flag up for as long as scripts may be running.
class Busy {
 public:
  explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
  ~Busy() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

Engine::Engine(const EngineOptions& options)
    : options_(options),
      random_(options.seed),
      audio_(std::make_unique<Audio>(options.audioOutput)),
      ui_(std::make_unique<Ui>(*this)),
      scene_(std::make_unique<Scene>(*this, "")) {
  if (!options.dataFolder.empty()) {
    dataFolderLock_ = FolderLock::Take(options.dataFolder);
    if (!dataFolderLock_) {
      Complain(fmt::format("{}: another game is using this folder, so this one will write nothing there",
                           options.dataFolder.string()));
    }
  }
  // This first scene comes from no load, so `AdvanceLoad` never starts its scripts.
  scene_->scripts_.Start();
}

Engine::~Engine() {
  // A script may still hold the load, and its worker must not outlive the engine.
  if (load_) load_->scene_ = {};
}

// With an empty data folder no lock is taken, so this is false although `OwnsDataFolder` is true.
bool Engine::HoldsDataFolder() const { return dataFolderLock_ && dataFolderLock_->Held(); }

void Engine::RunFrame() {
  const Busy busy(busy_);
  time_.Advance();
  input_.BeginFrame();
  ui_->Update();
  Simulate();
  audio_->Update(*scene_);
  scene_->DestroyDoomed();
  AdvanceLoad();
}

void Engine::Simulate() {
  const float delta = time_.Delta();
  // With no time passing, physics, agents and particles stand still, while frame scripts, due
  // routines and animators still get their turn.
  if (delta > 0) {
    scene_->scripts_.RunPhysicsStep();
    scene_->GetPhysics().Step(delta);
  }
  scene_->scripts_.RunFrame();
  routines_.ResumeDue();
  scene_->GetPhysics().SettleWalkers();
  if (delta > 0) scene_->GetNavigation().Step(delta);
  StepAnimators(*scene_, delta);
  if (delta > 0) StepParticles(*scene_, delta);
}

void Engine::AddScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

void Engine::LoadScene(std::string_view name) {
  BeginLoad(name, SceneLoad::Pace::AtOnce);
  if (busy_) return;
  // Scripts started by the new scene may call `LoadScene` themselves; the raised flag makes that
  // request wait instead of nesting.
  const Busy busy(busy_);
  scene_->DestroyDoomed();
  AdvanceLoad();
}

std::shared_ptr<const SceneLoad> Engine::LoadSceneInBackground(std::string_view name) {
  BeginLoad(name, options_.backgroundLoads);
  return load_;
}

void Engine::BeginLoad(std::string_view name, SceneLoad::Pace pace) {
  const auto builder = builders_.find(name);
  if (builder == builders_.end()) throw Error("there is no scene named \"{}\"", name);
  // Comes after the name check, so an unknown name leaves the load under way untouched. Callers
  // may still hold the old load, hence its scene is dropped explicitly.
  if (load_) load_->scene_ = {};
  load_ = std::make_shared<SceneLoad>(std::make_unique<Scene>(*this, builder->first), builder->second, pace);
}

void Engine::AdvanceLoad() {
  if (!load_) return;
  // Taken out first, so that a load that fails is over.
  std::shared_ptr<SceneLoad> load = std::move(load_);
  std::unique_ptr<Scene> next = load->Advance();
  if (!next) {
    load_ = std::move(load);
    return;
  }
  next->FixAuthoredIndices();
  // Must come before the assignment below, which destroys the old scene and whatever is still in
  // it.
  next->TakeKeptObjects(*scene_);
  scene_ = std::move(next);
  scene_->scripts_.Start();
  scene_->DestroyDoomed();
}

void Engine::ReportFault(const std::string& line) {
  // Compares whole lines, so the same fault with another name in it counts as new. Once
  // `TakeFaults` has emptied the list, a repeat is printed again.
  if (std::find(faults_.begin(), faults_.end(), line) != faults_.end()) return;
  faults_.push_back(line);
  Complain(line);
}

}  // namespace valley
