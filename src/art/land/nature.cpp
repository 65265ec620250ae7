/*
 * Holds the one table that ties each species to its name, habit, shade radius and maker.
 */
#include "art/land/nature.h"

#include "art/land/trees.h"
#include "art/land/undergrowth.h"

namespace valley::art {

std::span<const SpeciesInfo> AllSpecies() {
  using enum Species;
  using enum SpeciesInfo::Habit;
  // Rows must keep the order of the enumeration, because InfoOf uses the species as an index and
  // would silently return the wrong row. The table is static, so the returned span stays valid. A
  // shade radius of 0 makes GroundPaint skip the species.
  static constexpr SpeciesInfo kAll[] = {
      {Oak, "oak", Tree, 5.5f, MakeOak},
      {Beech, "beech", Tree, 4.5f, MakeBeech},
      {Maple, "maple", Tree, 4.5f, MakeMaple},
      {Birch, "birch", Tree, 3, MakeBirch},
      {GoldenBirch, "golden birch", Tree, 3, MakeGoldenBirch},
      {Pine, "pine", Tree, 4, MakePine},
      {Bush, "bush", Shrub, 1.8f, MakeBush},
      {FloweringBush, "flowering bush", Shrub, 1.8f, MakeFloweringBush},
      {Fern, "fern", Cover, 0, MakeFern},
      {Rock, "rock", Stone, 1.8f, MakeRock},
      {Crag, "crag", Stone, 4, MakeCrag},
      {Pebbles, "pebbles", Cover, 0, MakePebbles},
      {Stump, "stump", Shrub, 1.2f, MakeStump},
      {Log, "log", Shrub, 2, MakeLog},
      {Tuft, "tuft", Cover, 0, MakeTuft},
      {Grass, "grass", Cover, 0, MakeGrass},
      {Daisies, "daisies", Cover, 0, MakeDaisies},
      {Poppies, "poppies", Cover, 0, MakePoppies},
      {Buttercups, "buttercups", Cover, 0, MakeButtercups},
      {Lupins, "lupins", Cover, 0, MakeLupins},
  };
  return kAll;
}

}  // namespace valley::art
