#pragma once

#include "engine/storage/content.h"
#include "scenes/assets.h"

// The parts of the game scene that stand in the valley. Each finds the managers by their types.
namespace valley {

class Item;
class LootContainer;

// content/items.toml
void AddItemTemplates(Scene& scene, const Assets& assets);
// content/things.toml: crates, loose items and the weapons on show
void AddThings(Scene& scene, const Assets& assets);
void AddPlayer(Scene& scene);
// content/cast.toml, with the templates of the summons
void AddCast(Scene& scene, const Assets& assets);
// content/speakers: who says what, the crowds' pools of lines, and the books
void AddSpeakers(Scene& scene, const Assets& assets);
// Rabbits, birds and clouds
void AddWildlife(Scene& scene);
// The shared sounds, the music and the crackling of fires
void AddSounds(Scene& scene, const Assets& assets);
// Which layers pass through which
void SetUpLayers(Scene& scene);

// An entry's `at`: a point as in content/places, or the name of a marker there. `lift` and `yaw` come on top.
Transform ReadPlace(const Content& entry, const Scene& scene, const Assets& assets);
// A copy of an item, resting at that place.
SceneObject& LayItem(Scene& scene, const Assets& assets, const Item& kind, const Transform& place);
const Item& ReadItem(const Content& key, const Scene& scene);
// An entry's `loot = [["Bread", 2]]` and `gold`, both of which may be left out.
void ReadLoot(const Content& entry, LootContainer& container);

}  // namespace valley
