#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/scenery.h"

namespace valley {

// Scenery sorted into cells, so that a view only looks at the pieces that it might take in.
class SceneryGrid {
 public:
  explicit SceneryGrid(const Scenery& scenery);

  void Sight(const View& view, std::vector<Sighting>& sightings) const;

 private:
  struct Cell {
    Bounds bounds;
    std::vector<Drawable> pieces;  // those that are seen from furthest away come first
  };

  std::vector<Cell> cells_;
};

}  // namespace valley
