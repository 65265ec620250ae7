/*
 * Hashes a seed and a whole-number lattice point into a repeatable value, and builds all else on
 * that: the nearest point's value, a smooth blend of a cell's four corners, or a sum of such
 * blends.
 */
#include "art/kit/noise.h"

#include "engine/base/random.h"

namespace valley::art {
namespace {

float AtLattice(glm::ivec3 point, int seed) {
  uint64_t key = static_cast<uint32_t>(seed);
  for (int axis = 0; axis < 3; ++axis) key = key * 0x1000193f1 + static_cast<uint32_t>(point[axis]);
  return Random(key).Real(-1, 1);
}

}  // namespace

float Speckle(Vec3 point, int seed) { return AtLattice(glm::round(point * 128.f), seed); }

float Noise(Vec2 point, int seed) {
  const glm::ivec2 cell = glm::floor(point);
  const Vec2 t = glm::smoothstep(0.f, 1.f, point - Vec2(cell));
  const auto row = [&](int y) {
    return glm::mix(AtLattice({cell.x, y, 0}, seed), AtLattice({cell.x + 1, y, 0}, seed), t.x);
  };
  return glm::mix(row(cell.y), row(cell.y + 1), t.y);
}

float LayeredNoise(Vec2 point, int layers, int seed) {
  float sum = 0, total = 0, weight = 1;
  for (int layer = 0; layer < layers; ++layer, weight /= 2, point = point * 2.03f + 17.3f) {
    sum += weight * Noise(point, seed + layer);
    total += weight;
  }
  // Three layers weigh 1 + 0.5 + 0.25 = 1.75; dividing by that keeps the range. `layers` must be
  // at least 1.
  return sum / total;
}

}  // namespace valley::art
