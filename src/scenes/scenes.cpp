#include "scenes/scenes.h"

#include "engine/engine.h"
#include "engine/storage/content.h"
#include "game/core/services.h"
#include "names/scenes.h"
#include "scenes/assets.h"
#include "scenes/main_scene.h"
#include "scenes/menus/menus.h"
#include "scenes/script_order.h"

namespace valley {
namespace {

void SetUpServices(Engine& engine) {
  Services& services = engine.Shared<Services>();
  Content::Read(ContentFolder() / "services.toml", [&](const Content& file) {
    services.banner = file["banner"].As<std::string>();
    services.interpages = file["interpages"].As<std::string>();
    services.application = file["application"].As<std::string>();
    for (const Achievement achievement : AchievementIds::kAll) {
      const Content entry = file["achievements"][achievement.Text()];
      services.achievements.push_back({achievement, entry["id"].As<std::string>(),
                                       entry["name"].As<std::string>(), entry["line"].As<std::string>()});
    }
  });
  services.advertising = std::make_unique<LocalAdvertising>(engine);
  services.gameServices = std::make_unique<LocalGameServices>(engine.DataFolder() / "achievements.txt");
}

}  // namespace

void StartGame(Engine& engine) {
  SetUpServices(engine);
  PrepareAssets();
  engine.SetScriptOrder(GameScriptOrder());
  engine.AddScene(std::string(scene_name::kLogo), BuildLogoScene);
  engine.AddScene(std::string(scene_name::kMenu), BuildMenuScene);
  engine.AddScene(std::string(scene_name::kMain), BuildMainScene);
  engine.LoadScene(scene_name::kLogo);
}

}  // namespace valley
