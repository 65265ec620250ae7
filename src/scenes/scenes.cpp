#include "scenes/scenes.h"

#include "engine/engine.h"
#include "names/scenes.h"
#include "scenes/assets.h"
#include "scenes/main_scene.h"
#include "scenes/script_order.h"

namespace valley {

void StartGame(Engine& engine) {
  PrepareAssets();
  engine.SetScriptOrder(GameScriptOrder());
  engine.AddScene(std::string(scene_name::kMain), BuildMainScene);
}

}  // namespace valley
