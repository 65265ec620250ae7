/*
 * Builds the valley and adds it to scenes.
 */
#include "scenes/valley/valley.h"

#include "engine/storage/content.h"

namespace valley {

Valley MakeValley() {
  Valley valley{MakeLandscape()};
  // The landscape comes first, because places are made upon its ground.
  valley.places = MakePlaces(ContentFolder() / "places", *valley.landscape.ground);
  return valley;
}

void AddValley(Scene& scene, const Valley& valley) {
  AddLandscape(scene, valley.landscape);
  AddPlaces(scene, valley.places);
}

}  // namespace valley
