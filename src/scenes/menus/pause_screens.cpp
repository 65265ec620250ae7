/*
 * Builds the pause menu with its windows on the game's canvas, and the death screen on another.
 * Both pass handles to the GUIController and send clicks to it or to the PauseMenu, so those two
 * must be in the scene beforehand. The load window is built once for each canvas by the same
 * helper, differing in the function that fills its list.
 */
#include "game/core/gui_controller.h"
#include "game/core/loading_bar.h"
#include "game/core/pause_menu.h"
#include "names/objects.h"
#include "names/widgets.h"
#include "scenes/menus/menus.h"

namespace valley {
namespace {

using namespace theme;
using namespace menus;

constexpr float kBelowTheFallen = 210;  // the view looks down on the body in the middle of the screen

// Relies on AddSlotWindow's nesting of list, well and window; another layer in between would make
// this return the wrong object.
ObjectHandle WindowOf(ObjectHandle list) { return list->Parent()->Parent(); }

// `opener` must be a choice window, since the "Load game" button is added to its column. `fill`
// differs between callers because each has its own list to fill.
SceneObject& AddLoadWindow(SceneObject& canvas, SceneObject& opener, void (GUIController::*fill)()) {
  const Scene& scene = canvas.GetScene();
  SceneObject& list = AddSlotWindow(canvas, "LoadMenu", "Load game", opener);
  // The controller gathers such buttons from all its slot windows: "Overwrite", "Delete" and one
  // "Load" for each of the two canvases.
  scene.The<GUIController>().slotActions.emplace_back(
      TextButton(*WindowOf(list), "Load", FootButton(0, 1), Glyph::Book)
          .OnClick(scene.The<PauseMenu>(), &PauseMenu::Load));
  Button& button = AddChoice(opener, "Load game", Glyph::Book);
  Link(button, opener, WindowOf(list));
  button.OnClick(scene.The<GUIController>(), fill);
  return list;
}

void AddSaveWindow(SceneObject& canvas, SceneObject& opener) {
  auto& gui = canvas.GetScene().The<GUIController>();
  gui.saveSlotsList = AddSlotWindow(canvas, "SaveMenu", "Save game", opener);
  gui.saveMenu = WindowOf(gui.saveSlotsList);
  SceneObject& window = *gui.saveMenu;
  // The message label is a direct child of the window, not of the list's well, so it is looked up
  // from here.
  gui.saveMessage = window.FindChild(widget_name::kMessage);
  // Unlike its two neighbours, this button stays out of slotActions: a new save doesn't need a
  // chosen slot.
  TextButton(window, "New save", FootButton(0, 3), Glyph::Scroll)
      .OnClick(canvas.GetScene().The<PauseMenu>(), &PauseMenu::Save);
  gui.slotActions.emplace_back(TextButton(window, "Overwrite", FootButton(1, 3), Glyph::Down)
                                   .OnClick(gui, &GUIController::OverwriteSaveSlot));
  gui.slotActions.emplace_back(TextButton(window, "Delete", FootButton(2, 3), Glyph::Close)
                                   .OnClick(gui, &GUIController::DeleteSaveSlot));
  Button& button = AddChoice(opener, "Save game", Glyph::Scroll);
  Link(button, opener, window);
  button.OnClick(gui, &GUIController::FillSaveList);
}

}  // namespace

void AddPauseScreens(SceneObject& canvas) {
  auto& gui = canvas.GetScene().The<GUIController>();
  auto& pause = canvas.GetScene().The<PauseMenu>();
  // The prefab is kept in the controller, so the death screen's list uses it too and
  // AddDeathScreen makes none of its own.
  AddSlotTemplate(gui);
  // The five places are for "Resume", "Save game", "Load game", "Settings" and "Main menu"; two of
  // them are added inside the helpers below.
  SceneObject& window = AddChoiceWindow(canvas, "PauseMenu", "Paused", 5);
  gui.pauseMenu = window;
  WithQuietKeys(AddChoice(window, "Resume", Glyph::Sword), {Key::Escape}).OnClick(pause, &PauseMenu::Pause);
  AddSaveWindow(canvas, window);
  gui.loadSlotList = AddLoadWindow(canvas, window, &GUIController::FillLoadList);
  gui.loadMenu = WindowOf(gui.loadSlotList);
  gui.settingsMenu = AddSettingsWindow(canvas, AddChoice(window, "Settings", Glyph::Bars), window);
  AddChoice(window, "Main menu", Glyph::Back).OnClick(pause, &PauseMenu::BackToMenu);
  // Comes last so that the loading screen covers the windows above, and after both handles it
  // lists have been set.
  AddLoadingScreen(canvas).windows = {gui.pauseMenu, gui.loadMenu};
}

void AddDeathScreen(Scene& scene) {
  auto& gui = scene.The<GUIController>();
  SceneObject& canvas = scene.Create(std::string(object_name::kDeathCanvas));
  canvas.Add<Canvas>();
  // Created ahead of the menu, so it lies behind the menu's buttons and does not block them.
  gui.deathBlur = Backdrop(canvas, "DeathBlur", art::palette::kRed.Shaded(0.25f).WithAlpha(0.6f));
  SceneObject& window = AddChoiceWindow(canvas, "DeathMenu", "You have fallen", 2);
  // With two choices the window is 70 + 126 + 30 = 226 high, so its top edge ends up 210 - 113 =
  // 97 units below the middle.
  window.SetLocalPosition({0, -kBelowTheFallen, 0});
  gui.deathMenu = window;
  gui.deadLoadSlotList = AddLoadWindow(canvas, window, &GUIController::FillDeadLoadList);
  AddChoice(window, "Main menu", Glyph::Back).OnClick(scene.The<PauseMenu>(), &PauseMenu::BackToMenu);
  AddLoadingScreen(canvas).windows = {gui.deathMenu, WindowOf(gui.deadLoadSlotList)};
}

}  // namespace valley
