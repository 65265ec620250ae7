#include "scenes/main_scene.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/scene.h"
#include "scenes/assets.h"

namespace valley {
namespace {

// The managers come first, bare, so that whatever is added later can find them and fill in their fields.
void AddManagers(Scene& scene) {
  scene.Create("GameManager");

  scene.Create("GUIManager");

  scene.Create("AudioManager");

  scene.Create("SkillManager");

  scene.Create("QuestManager");

  scene.Create("DialogueManager");
}

// The scenery is the same in every game, so the first bake serves them all.
void AddNavigation(Scene& scene) {
  static const auto mesh = scene.GetNavigation().Bake();
  scene.GetNavigation().Use(mesh);
}

}  // namespace

void BuildMainScene(Scene& scene, const ReportProgress& report) {
  const Assets& assets = GetAssets();
  AddManagers(scene);
  AddValley(scene, assets.valley);
  report(0.2f);

  // Templates: items, then projectiles and summons, then wildlife.

  // The player.

  // The interface, back to front: the HUD, the journal's tabs, loot, shop and crafting, the dialogue panel,
  // menus.

  // Crates and loose items.

  report(0.4f);
  AddNavigation(scene);
  report(0.8f);

  // The cast and the birds.

  // Who says what, and then the quests, which name objects of all the above.
}

}  // namespace valley
