#pragma once

#include "engine/scene/scene_load.h"
#include "scenes/interface/theme.h"

namespace valley {

class LoadingBar;
class SlotChooser;

void BuildLogoScene(Scene& scene, const ReportProgress& report);
void BuildMenuScene(Scene& scene, const ReportProgress& report);
// The pause's windows on the game's canvas, and the death screen on one of its own.
void AddPauseScreens(SceneObject& canvas);
void AddDeathScreen(Scene& scene);

// What the main menu and the game have in common. A window takes the place of `opener` until it is closed.
namespace menus {

// The emblem over the game's name.
void AddTitle(SceneObject& parent, Vec2 offset, float size);
// A window with a column of buttons, which AddChoice fills.
SceneObject& AddChoiceWindow(SceneObject& canvas, std::string name, std::string title, int choices);
Button& AddChoice(SceneObject& window, const std::string& caption, theme::Glyph glyph);
void Link(Button& button, ObjectHandle opener, ObjectHandle window);
SceneObject& AddSubWindow(SceneObject& canvas, std::string name, std::string title, Vec2 size,
                          ObjectHandle opener);

SceneObject& AddSettingsWindow(SceneObject& canvas, Button& button, ObjectHandle opener);
// Gives the list; the window is its grandparent, and has room for a message and a row of buttons along its
// foot.
SceneObject& AddSlotWindow(SceneObject& canvas, std::string name, std::string title, ObjectHandle opener);
theme::Box FootButton(int index, int count);
void AddSlotTemplate(SlotChooser& chooser);
// Goes last on its canvas.
LoadingBar& AddLoadingScreen(SceneObject& canvas);

}  // namespace menus
}  // namespace valley
