#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/kit/prop.h"
#include "engine/base/height_field.h"
#include "engine/render/scenery.h"

namespace valley {

// Something that content/places puts on the map.
struct PlacedThing {
  std::string name;
  std::shared_ptr<const art::Prop> prop;  // none for a mere marker
  Transform place;
  Tag tag;
  bool isScenery = false;  // the rules do not know it by name, so it is drawn in batches
  bool active = true;
  std::optional<Vec3> trigger;  // the size of a volume that stands on its foot
};

// Everything that people have built in the valley.
struct Places {
  std::vector<PlacedThing> placements;
  std::vector<Bounds> interiors;  // sealed, with an air of their own
  std::shared_ptr<const Scenery> scenery;
};

// Reads every file of a folder, in order of name.
Places MakePlaces(const std::filesystem::path& folder, const HeightField& ground);
void AddPlaces(Scene& scene, const Places& places);
// Gives an object all that a prop has; scenery is drawn elsewhere.
void AddProp(SceneObject& object, const art::Prop& prop, bool isScenery = false);

}  // namespace valley
