#pragma once

#include <filesystem>

namespace valley {

class Scene;
class SceneObject;
struct Assets;

// These two go into their places in the interface.
void AddQuestPage(SceneObject& journal);
void AddCompass(SceneObject& canvas);
// Comes last, for the quests name items, people and places.
void AddQuests(Scene& scene, const Assets& assets);
// Gives the quests their terms, and their targets a marker.
void ReadQuests(Scene& scene, const std::filesystem::path& file);

}  // namespace valley
