/*
 * Loads a scene in the background behind a loading screen, with one turn of the loop in Follow for
 * each frame. For the game scene it also reads the chosen save on the way and hands it to
 * SaveLoad, where the new scene's objects find their records.
 */
#include "game/core/loading_bar.h"

#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "game/core/all_datas_type.h"
#include "game/core/save_folder.h"
#include "game/core/save_load.h"
#include "names/scenes.h"

namespace valley {
namespace {

constexpr float kProgressToRead = 0.8f;

}  // namespace

Routine LoadingBar::LoadMainScene(std::optional<int> numberOfSave) {
  return Follow(scene_name::kMain, numberOfSave);
}

Routine LoadingBar::LoadMenu() { return Follow(scene_name::kMenu, std::nullopt); }

Routine LoadingBar::Follow(std::string_view scene, std::optional<int> numberOfSave) {
  loadingScreen->SetActive(true);
  for (const ObjectHandle& window : windows) window->SetActive(false);
  const auto load = GetEngine().LoadSceneInBackground(scene);
  std::shared_ptr<const AllDatasType> save;
  while (!load->IsDone()) {
    if (numberOfSave && load->Progress() > kProgressToRead) {
      // Tried once: the number is reset below whether or not the file could be read. After a
      // failure `save` stays empty and nothing is handed over.
      if (auto read = SaveFolder(GetEngine().DataFolder()).ReadSave(*numberOfSave)) {
        save = std::make_shared<const AllDatasType>(std::move(*read));
      }
      numberOfSave.reset();
    }
    // Anew in every frame, since a game scene that is being replaced drops the records in each of its own.
    if (save) SaveLoad::Of(*this).Load(save);
    // Divided by kReady, so the slider is full when progress reaches that value.
    loadingScreen->FindDownward<Slider>()->SetValue(load->Progress() / SceneLoad::kReady);
    co_await NextFrame();
  }
}

}  // namespace valley
