#pragma once

#include <vector>

#include "art/props/building.h"

namespace valley::art {

// A closed building, with its door towards +z.
struct House {
  struct Storey {
    WallStyle style;
    Bays bays;
    float height = 2.7f;
  };

  Vec2 size;                    // of the ground floor; each storey above juts out a little further
  std::vector<Storey> storeys;  // from the ground up
  Roofing roofing = kTiled;
  float rise = 3;  // from the eaves to the ridge
  bool gableToStreet = false;
  std::vector<float> dormers;   // where they are along the front slope
  std::vector<float> chimneys;  // where they are along the ridge
  bool smokes = true;
  float porchWidth = 0;                                 // of a roof on posts before the door
  std::function<void(MeshBuilder&, Detail)> trimmings;  // whatever else is fixed to it
};

Prop Build(const House& house, int seed = 0);

}  // namespace valley::art
