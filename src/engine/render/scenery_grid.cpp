/*
 * Sorts scenery once, in the constructor, so that Sight can pass over whole cells before it looks
 * at single pieces. The order of the pieces within a cell lets Sight stop early. The grid keeps
 * plain pointers to the models, so their owner has to outlive it.
 */
#include "engine/render/scenery_grid.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

namespace valley {
namespace {

constexpr float kCellSize = 24;

// Needs at least one level. The constructor sees to that by dropping models whose bounds are
// empty.
float ReachOf(const Drawable& piece) { return piece.model->levels.back().upTo; }

Bounds BoundsOfAllLevels(const Model& model) {
  Bounds bounds;
  for (const Model::Level& level : model.levels) {
    if (!level.mesh) continue;
    for (const Vertex& vertex : level.mesh->vertices) bounds.Add(vertex.position);
  }
  return bounds;
}

}  // namespace

SceneryGrid::SceneryGrid(const Scenery& scenery) {
  std::unordered_map<const Model*, Bounds> modelBounds;
  std::map<std::pair<int, int>, Cell> cells;
  for (const Scenery::Piece& piece : scenery.pieces) {
    if (!piece.model) continue;
    const auto [known, isNew] = modelBounds.try_emplace(piece.model.get());
    if (isNew) known->second = BoundsOfAllLevels(*piece.model);
    if (known->second.IsEmpty()) continue;

    const Mat4 toWorld = piece.place.Matrix();
    const Bounds bounds = known->second.Transformed(toWorld);
    // Rounds down rather than towards zero, so a center at -1 falls in square -1 and one at 30 in
    // square 1. A piece belongs to one cell only, whose bounds grow to hold all of it.
    const glm::ivec2 square = glm::floor(Flat(bounds.Center()) / kCellSize);
    Cell& cell = cells[{square.x, square.y}];
    cell.bounds.Add(bounds.min);
    cell.bounds.Add(bounds.max);
    cell.pieces.push_back({.bounds = bounds,
                           .model = piece.model.get(),
                           .instance = Instance(toWorld, piece.tint, true),
                           .castsShadow = piece.castsShadow});
  }
  for (auto& [square, cell] : cells) {
    std::ranges::stable_sort(cell.pieces, std::greater(), ReachOf);
    cell.pieces.shrink_to_fit();
    cells_.push_back(std::move(cell));
  }
}

void SceneryGrid::Sight(const View& view, std::vector<Sighting>& sightings) const {
  for (const Cell& cell : cells_) {
    if (!view.Sees(cell.bounds)) continue;
    const float distance = view.LevelDistance(cell.bounds);
    for (const Drawable& piece : cell.pieces) {
      // No piece is nearer than its cell's bounds. With the cell 100 away and reaches of 150, 90
      // and 40, the loop ends at 90.
      if (ReachOf(piece) < distance) break;
      valley::Sight(piece, view, sightings);
    }
  }
}

}  // namespace valley
