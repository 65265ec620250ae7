/*
 * Prepares the engine for play: it clears up after an earlier run, loads the services, readies the
 * assets, registers three scenes and opens the logo scene. StartGame fixes that order, and the
 * clean-up comes first so that it does not meet files this run has begun to write. The scenes are
 * handed over as build functions, not as built scenes.
 */
#include "scenes/scenes.h"

#include <set>

#include "engine/engine.h"
#include "engine/storage/content.h"
#include "engine/storage/files.h"
#include "game/core/save_folder.h"
#include "game/core/services.h"
#include "names/scenes.h"
#include "scenes/assets.h"
#include "scenes/main_scene.h"
#include "scenes/menus/menus.h"
#include "scenes/script_order.h"

namespace valley {
namespace {

constexpr std::string_view kAchievementsFile = "achievements.txt";

void SetUpServices(Engine& engine) {
  // The shared Services object is filled in place and achievements are appended, so a second call
  // on the same engine would list them twice.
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
  // The ids come from the list just read, so this must follow the Read above. An id that two
  // achievements share appears here once.
  std::set<std::string> ids;
  for (const Services::AchievementInfo& info : services.achievements) ids.insert(info.id);
  services.gameServices = std::make_unique<LocalGameServices>(engine.DataFolder() / kAchievementsFile,
                                                              std::move(ids), engine.OwnsDataFolder());
}

// What the writes of a game that was killed left behind. No other game can be writing there now.
void RemoveStaleDrafts(const Engine& engine) {
  if (!engine.HoldsDataFolder()) return;
  RemoveDrafts(engine.DataFolder(), kAchievementsFile);
  SaveFolder(engine).RemoveDrafts();
}

// A save that a killed game wrote whole but did not list.
void ListOrphanSaves(const Engine& engine) {
  if (engine.HoldsDataFolder()) SaveFolder(engine).ListUnlistedSaves();
}

}  // namespace

void StartGame(Engine& engine) {
  RemoveStaleDrafts(engine);
  ListOrphanSaves(engine);
  SetUpServices(engine);
  PrepareAssets();
  engine.SetScriptOrder(GameScriptOrder());
  engine.AddScene(std::string(scene_name::kLogo), BuildLogoScene);
  engine.AddScene(std::string(scene_name::kMenu), BuildMenuScene);
  engine.AddScene(std::string(scene_name::kMain), BuildMainScene);
  // Last, because the scene must be registered under its name and the script order set before it
  // opens.
  engine.LoadScene(scene_name::kLogo);
}

}  // namespace valley
