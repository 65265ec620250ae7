#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace valley {

// Everything that never moves, in the tens of thousands: ground, trees, houses. Pieces are not scene objects;
// the renderer draws those that share a mesh together. Colliders are placed separately.
struct Scenery {
  struct Piece {
    std::shared_ptr<const Model> model;
    Transform place;  // in the world
    Color tint = kWhite;
    bool castsShadow = true;
  };

  std::vector<Piece> pieces;
};

// Shows scenery. Scenes that share the same Scenery share the work of sorting it too.
class SceneryRenderer final : public Component {
 public:
  explicit SceneryRenderer(std::shared_ptr<const Scenery> shown) : scenery(std::move(shown)) {}

  std::shared_ptr<const Scenery> scenery;
};

}  // namespace valley
