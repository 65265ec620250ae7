/*
 * Builds a scene inside a future whose result Advance hands over, at once or in the call after
 * progress reached kReady.
 */
#include "engine/scene/scene_load.h"

#include <algorithm>
#include <chrono>

#include "engine/scene/scene.h"

namespace valley {

SceneLoad::SceneLoad(std::unique_ptr<Scene> scene, SceneBuilder builder, Pace pace) : pace_(pace) {
  scene_ = std::async(pace == Pace::AtOnce ? std::launch::deferred : std::launch::async,
                      [this, scene = std::move(scene), builder = std::move(builder)]() mutable {
                        builder(*scene, [this](float share) { built_ = share; });
                        return std::move(scene);
                      });
}

SceneLoad::~SceneLoad() = default;

std::unique_ptr<Scene> SceneLoad::Advance() {
  if (pace_ == Pace::AtOnce || progress_ == kReady) {
    progress_ = 1;
    // A deferred build runs here, on the caller's thread; a steady one that is still going is
    // waited for.
    return scene_.get();
  }
  progress_ = std::max(progress_, MeasureProgress());
  return nullptr;
}

float SceneLoad::MeasureProgress() {
  constexpr int kSteadyFrames = 6;
  constexpr float kAlmostReady = 0.89f;
  if (pace_ == Pace::Steady) return ++frames_ == kSteadyFrames ? kReady : kReady * frames_ / kSteadyFrames;
  if (scene_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return kReady;
  // A builder may report 1 before it has returned, so its share is capped below kReady: 0.5 gives
  // 0.45, 1 gives 0.89.
  return std::min(built_ * kReady, kAlmostReady);
}

}  // namespace valley
