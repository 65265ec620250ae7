#include "game/menus/loading_bar.h"

#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "game/core/save_load.h"
#include "names/scenes.h"

namespace valley {
namespace {

constexpr float kProgressToRead = 0.8f;

}  // namespace

Routine LoadingBar::LoadMainScene(std::shared_ptr<const AllDatasType> save) {
  return Follow(scene_name::kMain, std::move(save));
}

Routine LoadingBar::LoadMenu() { return Follow(scene_name::kMenu, nullptr); }

Routine LoadingBar::Follow(std::string_view scene, std::shared_ptr<const AllDatasType> save) {
  loadingScreen->SetActive(true);
  for (const ObjectHandle& window : windows) window->SetActive(false);
  const auto load = GetEngine().LoadSceneInBackground(scene);
  while (!load->IsDone()) {
    // Anew in every frame, since a game scene that is being replaced drops the records in each of its own.
    if (save && load->Progress() > kProgressToRead) SaveLoad::Of(*this).Load(save);
    loadingScreen->FindDownward<Slider>()->SetValue(load->Progress() / SceneLoad::kReady);
    co_await NextFrame();
  }
}

}  // namespace valley
