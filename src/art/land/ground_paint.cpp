#include "art/land/ground_paint.h"

#include "art/kit/noise.h"
#include "art/kit/palette.h"

namespace valley::art {
namespace {

using namespace palette;

constexpr float kSnowLine = 138;
constexpr float kGreenLine = 92;

// Calls `apply(value, nearness)` around a point, with nearness falling from 1 to 0 at `radius`.
template <class Apply>
void Dab(HeightField& grid, Vec2 center, float radius, Apply apply) {
  VisitSamples(grid, {center - radius, center + radius}, [&](Vec2 place, float& value) {
    apply(value, glm::smoothstep(radius, 0.f, glm::distance(place, center)));
  });
}

}  // namespace

GroundPaint::GroundPaint(const Terrain& terrain, std::span<const Plant> plants)
    : terrain_(terrain), shade_(MakeGrid(2, 0)), canopy_(MakeGrid(4, 0)) {
  for (const Plant& plant : plants) {
    const SpeciesInfo& info = InfoOf(plant.species);
    if (info.shadeRadius == 0) continue;
    Dab(shade_, plant.at, info.shadeRadius * plant.size,
        [](float& shade, float nearness) { shade += (1 - shade) * nearness; });
    if (info.habit != SpeciesInfo::Habit::Tree) continue;
    Dab(canopy_, plant.at, 11, [](float& canopy, float nearness) { canopy += 0.3f * nearness; });
  }
}

Color GroundPaint::Turf(Vec2 place) const {
  constexpr Color kShadeTint{0.66f, 0.72f, 0.78f};
  const float height = terrain_.HeightAt(place);
  const float dryness = 0.75f * LayeredNoise(place / 34.f, 2, 50) + 0.3f * Noise(place / 6.5f, 52) +
                        std::clamp((height - 22) * 0.05f, -0.2f, 0.2f);
  Color turf = dryness > 0 ? Mix(kGrass, kGrassDry, dryness * 1.1f) : Mix(kGrass, kGrassDeep, -dryness * 1.2f);
  const Color litter = Mix(Mix(kGrassDeep, kMoss, 0.5f), kMud, 0.25f + 0.6f * Noise(place / 5.f, 53));
  turf = Mix(turf, litter, 0.85f * glm::smoothstep(0.3f, 1.f, canopy_.HeightAt(place)));
  turf = Mix(turf, Mix(kGrassDry, kDirt, 0.3f), 0.4f * glm::smoothstep(2.2f, 0.f, terrain_.FromBareEarth(place)));
  return Mix(turf, turf * kShadeTint, shade_.HeightAt(place));
}

Color GroundPaint::Earth(Vec2 place) const {
  const float verge = glm::smoothstep(-1.4f, 0.f, terrain_.FromBareEarth(place));
  const Color earth = Mix(kDirt.Shaded(1.05f), kMud, 0.12f + 0.2f * LayeredNoise(place / 5.f, 2, 54));
  return Mix(earth, Mix(kMud, kGrassDry, 0.35f), 0.4f * verge).Shaded(1 - 0.25f * shade_.HeightAt(place));
}

Color GroundPaint::Mountain(Vec3 middle, Vec3 normal) const {
  const Vec2 place = Flat(middle);
  const float altitude = middle.y + 16 * Noise(place / 45.f, 56);
  if (altitude + 70 * (normal.y - 0.75f) > kSnowLine) return kSnow;
  if (normal.y > 0.74f && altitude < kGreenLine) {
    return Mix(Mix(kGrassDeep, kNeedle, 0.3f + Noise(place / 30.f, 57)), kMoss, (altitude - 50) / 50);
  }
  const float strata = Noise({middle.y / 5 + Noise(place / 40.f, 58), 0}, 59);
  const Color rock = strata > 0 ? Mix(kRock, Mix(kStone, kDirt, 0.35f), strata * 0.7f) : Mix(kRock, kStoneDark, -strata * 0.5f);
  return Mix(rock, kSlate, 0.5f * glm::smoothstep(60.f, 150.f, altitude));
}

}  // namespace valley::art
