#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>

namespace valley {

class Scene;

// Called by a scene's builder as it goes, with the share of its work that is done, from 0 to 1.
using ReportProgress = std::function<void(float)>;
// Fills an empty scene. It may run on a worker, so it must leave the engine alone.
using SceneBuilder = std::function<void(Scene&, const ReportProgress&)>;

// A scene on its way in.
class SceneLoad {
 public:
  static constexpr float kReady = 0.9f;

  enum class Pace {
    AtOnce,      // built on the main thread at the end of the frame
    Background,  // built on a worker, for as many frames as that takes
    Steady,      // built on a worker in a fixed number of frames, so that a replay stays a replay
  };

  SceneLoad(std::unique_ptr<Scene> scene, SceneBuilder builder, Pace pace);
  ~SceneLoad();

  // Rises to kReady and stays there for a whole frame of the old scene; 1 once the new scene has started.
  float Progress() const { return progress_; }
  bool IsDone() const { return progress_ == 1; }

 private:
  friend class Engine;

  // At the end of every frame. Gives the scene when it is to start; rethrows what its builder threw.
  std::unique_ptr<Scene> Advance();
  float MeasureProgress();

  Pace pace_;
  float progress_ = 0;
  int frames_ = 0;
  std::atomic<float> built_ = 0;
  std::future<std::unique_ptr<Scene>> scene_;
};

}  // namespace valley
