/*
 * Decides what grows where by offering spots on two grids, a wide one for trees, rocks and shrubs
 * and a fine one for cover. Sow makes a Spot for every cell, and the Spot applies its rules in
 * order, the first that answers winning. All draws of a cell come from one generator seeded by the
 * cell's index, so rows can run in parallel and still give the same result. An extra draw in a
 * rule changes the later draws of that cell, but not those of other cells.
 */
#include "art/land/scatter.h"

#include <algorithm>
#include <array>
#include <optional>

#include "art/kit/noise.h"
#include "engine/base/parallel.h"
#include "engine/base/random.h"

namespace valley::art {
namespace {

using enum Species;

constexpr float kTreeSpacing = 5.2f;
constexpr float kCoverSpacing = 1.7f;
constexpr float kTreeLine = 92;
constexpr float kSteepestSoil = 0.76f;  // as the y of the ground's normal

struct Choice {
  Species species;
  float size = 1;
};

// One place where something may grow, and the rules for what does.
class Spot {
 public:
  Spot(const Terrain& terrain, Vec2 place, Random& random)
      : terrain_(terrain), plan_(terrain.Plan()), place_(place), random_(random) {}

  // Trees, rocks and shrubs share one grid, which keeps them out of one another.
  std::optional<Choice> ChooseLarge() {
    // Depth is negative on the valley floor and positive in the mountains.
    const float room = Room(), depth = terrain_.IntoMountains(place_);
    if (room < 1.2f) return {};
    // Crags come before the soil test, so they can stand on rock too steep for plants. Room above
    // 6 puts the upper size over 1.5, clear of the lower one; room of 8 allows up to 2.
    if (depth > -3 && depth < 3 && room > 6 && random_.Chance(0.34f))
      return Sized(Crag, 0.7f, std::min(2.6f, room / 4));
    if (!HasSoil()) return {};
    if (depth > 0) return ChooseOnMountain();
    const Stand stand = StandHere();
    if (room > 2.2f && random_.Chance(stand.density)) {
      return Sized(random_.Pick(stand.trees), 0.78f * stand.size, 1.2f * stand.size);
    }
    // Reached also when the draw for a tree fails, so gaps within a wood can still get a bush or a
    // stump.
    return ChooseBetweenTrees(stand.density, room, depth);
  }

  std::optional<Choice> ChooseCover() {
    if (terrain_.IntoMountains(place_) > -2 || !HasSoil() || IsBald()) return {};
    const float fromEarth = terrain_.FromBareEarth(place_);
    if (fromEarth < -0.45f) return random_.Chance(0.3f) ? Sized(Pebbles, 0.6f, 1.1f) : std::nullopt;
    if (fromEarth > 1.2f && IsTrodden()) return ChooseOnTroddenGrass();
    // Past the tests above, this is the strip from 0.45 inside the bare earth to 1.2 outside it,
    // and it always gets a tuft. The largest size runs from 0.965 to 1.46, so it stays above 0.7.
    if (fromEarth <= 1.2f) return Sized(Tuft, 0.7f, 1.1f + 0.3f * fromEarth);
    // The density of a stand knows nothing of sites and clearings, so it counts as 0 where trees
    // are kept away. Otherwise ferns and bare forest floor would appear there.
    const float wooded = Room() > 0 ? StandHere().density : 0;
    if (wooded > 0.35f && random_.Chance(0.16f * wooded)) return Sized(Fern, 0.8f, 1.5f);
    if (random_.Chance(wooded * 0.65f)) return {};
    if (random_.Chance(0.03f + 0.5f * glm::smoothstep(0.25f, 0.7f, Noise(place_ / 11.f, 41)))) {
      return Sized(FlowerHere(), 0.85f, 1.2f);
    }
    // ChooseOnTroddenGrass reads the same noise, so thick and thin patches carry on across the
    // edge of a site.
    return random_.Chance(0.8f + 0.35f * Noise(place_ / 6.f, 42)) ? Sized(Grass, 0.85f, 1.35f) : std::nullopt;
  }

 private:
  struct Stand {
    float density;
    float size;
    std::span<const Species> trees;
  };

  std::optional<Choice> Sized(Species species, float least, float most) {
    return Choice{species, random_.Real(least, most)};
  }

  // The distance to whatever must stay free.
  float Room() const {
    // Negative inside anything that must stay free, as the distances to earth, sites and clearings
    // are.
    float room = terrain_.FromBareEarth(place_);
    for (const auto& site : plan_.sites) room = std::min(room, site.area.DistanceTo(place_));
    for (const auto& clearing : plan_.clearings) room = std::min(room, clearing.area.DistanceTo(place_));
    for (const Plant& plant : plan_.plants) {
      // Half the shade radius is taken as a plant's body. An oak of size 1 keeps 2.75 free, and
      // with the 1.2 that ChooseLarge demands nothing large grows within 3.95 of it.
      room = std::min(room,
                      glm::distance(plant.at, place_) - InfoOf(plant.species).shadeRadius * plant.size / 2);
    }
    return room;
  }

  bool HasSoil() const { return terrain_.NormalAt(place_).y > kSteepestSoil; }

  bool IsBald() const {
    return std::ranges::any_of(plan_.clearings, [&](const LandPlan::Clearing& clearing) {
      // The margin of one cell of cover keeps the edge of a bald clearing free as well.
      return clearing.bald && clearing.area.DistanceTo(place_) < kCoverSpacing;
    });
  }

  bool IsTrodden() const {
    return std::ranges::any_of(plan_.sites, [&](const LandPlan::Site& site) {
      return !site.meadow && site.area.DistanceTo(place_) < 0;
    });
  }

  // The thickest of the woods that reach this spot.
  Stand StandHere() const {
    // Repeats set the odds: seven pines to one golden birch in the foothills. The arrays are
    // static because the returned Stand only refers to its trees.
    static constexpr std::array kStrays{Oak, Oak, Beech, Beech, Birch, Birch, Maple, Pine};
    static constexpr std::array kFoothills{Pine, Pine, Pine, Pine, Pine, Pine, Pine, GoldenBirch};
    // One noise shifts the borders of both foothills and woods, so they fray instead of following
    // the plan's clean shapes.
    const float ragged = Noise(place_ / 19.f, 40);
    Stand stand{0.022f + 0.4f * glm::smoothstep(0.4f, 0.7f, Noise(place_ / 19.f, 43)), 1, kStrays};
    const float foothills =
        0.42f * glm::smoothstep(-30.f, -10.f, terrain_.IntoMountains(place_) + 16 * ragged);
    // The densest stand replaces the others rather than adding to them, and brings its own trees
    // and size. On a tie the earlier one stays.
    if (foothills > stand.density) stand = {foothills, 1.05f, kFoothills};
    for (const LandPlan::Wood& wood : plan_.woods) {
      // The edges are reversed: density is 0 from 5 outside the frayed border and full from 7
      // within it.
      const float density =
          wood.density * glm::smoothstep(5.f, -7.f, wood.area.DistanceTo(place_) + 8 * ragged);
      if (density > stand.density) stand = {density, wood.size, wood.trees};
    }
    return stand;
  }

  std::optional<Choice> ChooseOnTroddenGrass() {
    if (random_.Chance(0.04f)) return Sized(random_.Chance(0.5f) ? Daisies : Buttercups, 0.7f, 1);
    return random_.Chance(0.3f + 0.3f * Noise(place_ / 6.f, 42)) ? Sized(Grass, 0.6f, 0.85f) : std::nullopt;
  }

  std::optional<Choice> ChooseOnMountain() {
    // Full forest up to a height of 62, thinning to nothing at 92.
    const float thinning = glm::smoothstep(kTreeLine, kTreeLine - 30, terrain_.HeightAt(place_));
    const float density = thinning * (0.14f + 0.4f * Noise(place_ / 24.f, 44));
    return random_.Chance(density) ? Sized(Pine, 0.7f, 1.25f) : std::nullopt;
  }

  std::optional<Choice> ChooseBetweenTrees(float wooded, float room, float depth) {
    const bool woodsEdge = wooded > 0.05f && wooded < 0.4f;
    // The chances are tried in turn, so later ones share what is left. At a stony edge of a wood
    // 16% become bushes, and rocks get 20% of the other 84%, about 17%.
    if (random_.Chance(woodsEdge || room < 4 ? 0.16f : 0.03f + 0.15f * wooded)) {
      return Sized(wooded < 0.3f && random_.Chance(0.25f) ? FloweringBush : Bush, 0.7f, 1.45f);
    }
    if (room < 3) return {};
    const bool stony = depth > -14 || Noise(place_ / 16.f, 45) > 0.68f;
    if (random_.Chance(stony ? 0.2f : 0.02f)) return Sized(Rock, 0.45f, stony ? 1.8f : 1.1f);
    if (random_.Chance(0.1f * wooded)) return Sized(random_.Chance(0.5f) ? Stump : Log, 0.85f, 1.2f);
    return {};
  }

  // Flowers grow in drifts of one kind.
  Species FlowerHere() {
    static constexpr std::array kFlowers{Lupins, Daisies, Buttercups, Poppies};
    // The noise picks the kind and the draw blurs the border between drifts. At a noise of 0,
    // drift runs from 1.6 to 2.4, so daisies and buttercups mingle. The clamp below keeps extremes
    // inside the array.
    const float drift = 2 + 2.6f * Noise(place_ / 23.f, 46) + random_.Real(-0.4f, 0.4f);
    return kFlowers[std::clamp(static_cast<int>(drift), 0, 3)];
  }

  const Terrain& terrain_;
  const LandPlan& plan_;
  Vec2 place_;
  Random& random_;
};

// Offers one spot in every cell of a grid, up to `stray` cells from its middle.
void Sow(const Terrain& terrain, float spacing, float stray, std::optional<Choice> (Spot::*choose)(),
         std::vector<Plant>& plants) {
  // Fractions of a cell are dropped: at a spacing of 5.2 the extent holds 92 by 104 cells, and a
  // narrow strip along the east and north gets no spots.
  const glm::ivec2 cells = kGroundExtent.Size() / spacing;
  std::vector<std::vector<Plant>> rows(cells.y);
  ParallelFor(rows.size(), [&](size_t row) {
    for (int column = 0; column < cells.x; ++column) {
      Random random(row * cells.x + column);
      // A stray of 0.33 leaves at least 0.34 of a cell between neighbours along an axis, about
      // 1.77 for trees. At 0.5, cover may reach its cell's edge.
      const Vec2 offset{random.Real(-stray, stray), random.Real(-stray, stray)};
      const Vec2 place = kGroundExtent.min + (Vec2(column, row) + 0.5f + offset) * spacing;
      if (const auto choice = (Spot(terrain, place, random).*choose)()) {
        // Braces evaluate from left to right, so yaw is always drawn before the variant.
        rows[row].push_back(
            {choice->species, place, choice->size, random.Real(0, 360), random.Int(0, kPlantVariants - 1)});
      }
    }
  });
  // Joining the rows by index makes the order of plants independent of which thread finished
  // first.
  for (const auto& row : rows) plants.insert(plants.end(), row.begin(), row.end());
}

}  // namespace

std::vector<Plant> ScatterPlants(const Terrain& terrain) {
  // The plan's own plants come first and are kept as they are; Room keeps later large ones clear
  // of them.
  std::vector<Plant> plants = terrain.Plan().plants;
  Sow(terrain, kTreeSpacing, 0.33f, &Spot::ChooseLarge, plants);
  Sow(terrain, kCoverSpacing, 0.5f, &Spot::ChooseCover, plants);
  return plants;
}

}  // namespace valley::art
