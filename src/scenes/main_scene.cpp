/*
 * Assembles the playable scene in a fixed order, reporting progress between the heavy steps.
 * Managers come first because later builders look them up by type and store handles in them. The
 * navigation mesh is baked once the scenery and things stand, but before the cast and wildlife are
 * added.
 */
#include "scenes/main_scene.h"

#include "engine/navigation/navigation.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/gui_controller.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/items/inventory.h"
#include "game/menus/pause_menu.h"
#include "game/menus/save_windows.h"
#include "game/quests/quest_manager.h"
#include "game/skills/skill_manager.h"
#include "names/objects.h"
#include "scenes/combat/combat.h"
#include "scenes/interface/interface.h"
#include "scenes/menus/menus.h"
#include "scenes/quests/quests.h"
#include "scenes/world/world.h"

namespace valley {
namespace {

// The managers come first, bare, so that whatever is added later can find them and fill in their fields.
void AddManagers(Scene& scene) {
  scene.Create("GameManager").Add<GameManager>();
  SceneObject& gui = scene.Create("GUIManager");
  gui.Add<GUIController>();
  gui.Add<Inventory>();
  gui.Add<PauseMenu>();
  gui.Add<SaveWindows>();
  scene.Create("AudioManager").Add<AudioManager>();
  scene.Create("SkillManager").Add<SkillManager>();
  scene.Create("QuestManager").Add<QuestManager>();
  scene.Create("DialogueManager").Add<DialogueManager>();
}

void AddInterface(Scene& scene, const Assets& assets) {
  SceneObject& canvas = scene.Create(std::string(object_name::kCanvas));
  // The canvas is handed to the GameManager before any of the panels are built on it.
  scene.The<GameManager>().canvas = canvas.Add<Canvas>();
  AddHud(canvas);
  AddJournal(canvas, assets);
  AddCraftWindows(canvas);
  AddDialoguePanel(canvas);
  AddNotices(canvas);
  AddPauseScreens(canvas);
  // This one takes the scene rather than the canvas, because it creates a canvas of its own.
  AddDeathScreen(scene);
}

// The scenery is the same in every game, so the first bake serves them all.
void AddNavigation(Scene& scene) {
  // A function static is initialised once per run, so later builds skip the bake and only hand the
  // kept mesh to their new scene. Scenery that differed from one game to the next would still get
  // the first game's mesh.
  static const auto mesh = scene.GetNavigation().Bake();
  scene.GetNavigation().Use(mesh);
}

}  // namespace

void BuildMainScene(Scene& scene, const ReportProgress& report) {
  const Assets& assets = GetAssets();
  SetUpLayers(scene);
  AddManagers(scene);
  AddValley(scene, assets.valley);
  report(0.1f);
  AddItemTemplates(scene, assets);
  AddPlayer(scene);
  AddMissiles(scene);
  AddFiresAndPads(scene);
  AddSounds(scene, assets);
  AddInterface(scene, assets);
  AddThings(scene, assets);
  report(0.3f);
  // The bake sees only what has been added so far: anything that should shape the mesh must be
  // built above this line. It is given the largest share of the progress, from 0.3 to 0.85.
  AddNavigation(scene);
  report(0.85f);
  AddCast(scene, assets);
  AddWildlife(scene);
  AddSpeakers(scene, assets);
  AddQuests(scene, assets);
}

}  // namespace valley
