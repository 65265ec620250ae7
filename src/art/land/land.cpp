/*
 * Builds the land from a plan: terrain first, then the plants scattered on it, then the paint that
 * needs both. MakeLand turns the chunks, the far ranges and the plants into pieces of one scenery.
 * Plants share a small stock of prepared specimens and differ by transform and tint. Those within
 * reach also leave a trunk or an obstacle.
 */
#include "art/land/land.h"

#include "art/kit/noise.h"
#include "art/land/ground_mesh.h"
#include "art/land/scatter.h"
#include "engine/base/parallel.h"

namespace valley::art {
namespace {

using Habit = SpeciesInfo::Habit;

constexpr float kTrunkHeight = 6;
constexpr float kReachIntoMountains = 6;

// Every variant of every species, made once.
class Nursery {
 public:
  // Species and variant are packed into one index: species 3, variant 2 is slot 14, and 14 / 4 and
  // 14 % 4 give them back. The vector has its full size beforehand and each job writes only its
  // own slot, so no lock is needed.
  Nursery() : specimens_(AllSpecies().size() * kPlantVariants) {
    ParallelFor(specimens_.size(), [&](size_t i) {
      const int variant = static_cast<int>(i % kPlantVariants);
      specimens_[i] = std::make_shared<const Specimen>(AllSpecies()[i / kPlantVariants].make(variant));
    });
  }

  const std::shared_ptr<const Specimen>& Of(const Plant& plant) const {
    return specimens_[static_cast<size_t>(plant.species) * kPlantVariants + plant.variant];
  }

 private:
  std::vector<std::shared_ptr<const Specimen>> specimens_;
};

Transform PlaceOf(const Plant& plant, const Terrain& terrain) {
  Transform place{{plant.at.x, terrain.HeightAt(plant.at), plant.at.y}, Yaw(plant.yaw), Vec3(plant.size)};
  // Crags must be caught first: their habit is Stone, so the next branch would tilt them. They
  // stay upright, sunk by 0.6 of their size.
  if (plant.species == Species::Crag) {
    place.position.y -= plant.size * 0.6f;
  } else if (InfoOf(plant.species).habit != Habit::Tree) {
    // The yaw applies first, about the plant's own axis, and the tilt to the slope after it.
    place.rotation = Quat(kUp, terrain.NormalAt(plant.at)) * place.rotation;
  }
  return place;
}

Color TintOf(const Plant& plant, const GroundPaint& paint) {
  const Vec3 key{plant.at, 0};
  // Grass takes the colour of the turf at its foot, brightened, so it blends into the ground.
  if (plant.species == Species::Grass || plant.species == Species::Tuft) {
    return paint.Turf(plant.at) * Color{1.22f + 0.1f * Speckle(key), 1.22f, 1.1f};
  }
  const float warmth = InfoOf(plant.species).habit == Habit::Stone ? 0 : 0.05f * Speckle(key, 1);
  return Color{1 + warmth, 1, 1}.Shaded(0.95f + 0.05f * Speckle(key, 2));
}

void AddSolid(const Plant& plant, const Specimen& specimen, const Transform& place, Land& land) {
  // A trunk takes precedence over a hull, and a specimen with neither adds nothing.
  if (specimen.trunkRadius > 0) {
    land.trunks.push_back({place.position, specimen.trunkRadius * plant.size, kTrunkHeight * plant.size});
  } else if (specimen.hull) {
    land.obstacles.push_back({specimen.hull, place, InfoOf(plant.species).habit == Habit::Stone});
  }
}

}  // namespace

Land MakeLand(const LandPlan& plan) {
  const Terrain terrain(plan);
  const std::vector<Plant> plants = ScatterPlants(terrain);
  const GroundPaint paint(terrain, plants);
  const Nursery nursery;

  Land land{.ground = terrain.Ground(), .outline = plan.outline};
  Scenery scenery{MakeGroundChunks(terrain, paint)};
  for (Scenery::Piece& range : MakeFarMountains(terrain, paint)) scenery.pieces.push_back(std::move(range));
  scenery.pieces.reserve(scenery.pieces.size() + plants.size());
  for (const Plant& plant : plants) {
    const std::shared_ptr<const Specimen>& specimen = nursery.Of(plant);
    const Transform place = PlaceOf(plant, terrain);
    // The pointer leads to the model but shares ownership of the whole specimen, which therefore
    // outlives the nursery.
    scenery.pieces.push_back({{specimen, &specimen->model},
                              place,
                              TintOf(plant, paint),
                              InfoOf(plant.species).habit != Habit::Cover});
    // Plants deeper in the mountains are still drawn; they only go without a solid.
    if (terrain.IntoMountains(plant.at) < kReachIntoMountains) AddSolid(plant, *specimen, place, land);
  }
  land.scenery = std::make_shared<const Scenery>(std::move(scenery));
  return land;
}

}  // namespace valley::art
