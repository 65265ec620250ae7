/*
 * Turns places on the land into colours. The constructor first stamps the plants into two coarse
 * grids, one of shade and one of tree cover. Turf then reads both, Earth reads the shade alone,
 * and Mountain uses neither, working from a facet's position and normal. The constructor takes the
 * finished list of plants, so scattering has to come first.
 */
#include "art/land/ground_paint.h"

#include "art/kit/noise.h"
#include "art/kit/palette.h"

namespace valley::art {
namespace {

using namespace palette;

constexpr float kSnowLine = 126;
constexpr float kGreenLine = 92;

// Calls `apply(value, nearness)` around a point, with nearness falling from 1 to 0 at `radius`.
template <class Apply>
void Dab(HeightField& grid, Vec2 center, float radius, Apply apply) {
  // The square's corners lie beyond `radius`; nearness is clamped to 0 there, so both uses below
  // leave them unchanged.
  VisitSamples(grid, {center - radius, center + radius}, [&](Vec2 place, float& value) {
    apply(value, glm::smoothstep(radius, 0.f, glm::distance(place, center)));
  });
}

}  // namespace

GroundPaint::GroundPaint(const Terrain& terrain, std::span<const Plant> plants)
    : terrain_(terrain), shade_(MakeGrid(2, 0)), canopy_(MakeGrid(4, 0)) {
  for (const Plant& plant : plants) {
    const SpeciesInfo& info = InfoOf(plant.species);
    // This also keeps a zero radius out of Dab, where smoothstep would divide zero by zero at the
    // centre.
    if (info.shadeRadius == 0) continue;
    // Each plant darkens only what light is left, so shade cannot pass 1: two plants at nearness
    // 0.5 give 0.5 and then 0.75.
    Dab(shade_, plant.at, info.shadeRadius * plant.size,
        [](float& shade, float nearness) { shade += (1 - shade) * nearness; });
    if (info.habit != SpeciesInfo::Habit::Tree) continue;
    Dab(canopy_, plant.at, 11, [](float& canopy, float nearness) { canopy += 0.3f * nearness; });
  }
}

Color GroundPaint::Turf(Vec2 place) const {
  constexpr Color kShadeTint{0.66f, 0.72f, 0.78f};
  const float height = terrain_.HeightAt(place);
  const float dryness = 0.1f + 0.7f * LayeredNoise(place / 30.f, 2, 50) + 0.36f * Noise(place / 4.5f, 52) +
                        std::clamp((height - 22) * 0.05f, -0.2f, 0.2f);
  // Both branches give plain kGrass at dryness 0, so no seam shows where the sign changes.
  Color turf =
      dryness > 0 ? Mix(kGrass, kGrassDry, dryness * 1.1f) : Mix(kGrass, kGrassDeep, -dryness * 1.2f);
  const Color litter = Mix(Mix(kGrassDeep, kMoss, 0.5f), kMud, 0.25f + 0.6f * Noise(place / 5.f, 53));
  // One tree adds at most 0.3, exactly where litter starts, so it takes overlapping trees to
  // change the turf.
  turf = Mix(turf, litter, 0.85f * glm::smoothstep(0.3f, 1.f, canopy_.HeightAt(place)));
  turf = Mix(turf, Mix(kGrassDry, kDirt, 0.3f),
             0.4f * glm::smoothstep(2.2f, 0.f, terrain_.FromBareEarth(place)));
  return Mix(turf, turf * kShadeTint, shade_.HeightAt(place));
}

Color GroundPaint::Earth(Vec2 place) const {
  const float verge = glm::smoothstep(-1.4f, 0.f, terrain_.FromBareEarth(place));
  const Color earth = Mix(Mix(kDirt, kRope, 0.55f), kMud, 0.15f + 0.3f * LayeredNoise(place / 4.f, 2, 54));
  return Mix(earth, Mix(kMud, kGrassDry, 0.35f), 0.4f * verge).Shaded(1 - 0.25f * shade_.HeightAt(place));
}

Color GroundPaint::Mountain(Vec3 middle, Vec3 normal) const {
  // A little light from the north-west is painted in, or flanks that the sun misses would show no facets.
  const float relief = 1 + 0.17f * glm::dot(Flat(normal), {-0.6f, 0.8f}) + 0.2f * (normal.y - 0.6f);
  const Vec2 place = Flat(middle);
  const float altitude = middle.y + 14 * Noise(place / 45.f, 56);
  // Steepness shifts the snow line: a level facet has snow above 107.25, one with a normal.y of
  // 0.5 only above 144.75.
  if (altitude + 75 * (normal.y - 0.75f) > kSnowLine) return kSnow.Shaded(std::min(relief, 1.f));
  if (normal.y > 0.68f && altitude < kGreenLine) {
    const Color green = Mix(kGrassDeep, kNeedle, 0.35f + 0.9f * Noise(place / 30.f, 57));
    const Color alpine = Mix(green, kMoss, (altitude - kGreenLine) / 25 + 1);
    return Mix(Mix(kGrass, kMoss, 0.6f), alpine, (middle.y - 42) / 20).Shaded(relief);
  }
  // Sampling by height along a line makes level bands, which the inner noise bends from place to
  // place.
  const float strata = Noise({middle.y / 4 + Noise(place / 40.f, 58), 0}, 59);
  const Color rock = Mix(kCliff, Mix(kStone, kRope, 0.2f), 0.35f + 0.6f * strata);
  return Mix(rock, Mix(kSlate, kBlue, 0.15f), 0.7f * glm::smoothstep(50.f, 120.f, altitude)).Shaded(relief);
}

}  // namespace valley::art
