#pragma once

#include "scenes/assets.h"

// The interface of the game scene. Each part hands its objects to the managers and binds its controls.
namespace valley {

// These go on the canvas in this order, back to front.
void AddHud(SceneObject& canvas);
// The dimmed world, and the tabs "Inventory", "Quests", "Skills" and "Stats".
void AddJournal(SceneObject& canvas, const Assets& assets);
void AddItemWindows(SceneObject& journal);
void AddSkillWindows(SceneObject& journal, const Assets& assets);
void AddCraftWindows(SceneObject& canvas);
void AddDialoguePanel(SceneObject& canvas);
void AddNotices(SceneObject& canvas);

}  // namespace valley
