#pragma once

#include <span>
#include <string_view>

#include "engine/render/mesh_renderer.h"

namespace valley::art {

// Whatever grows or lies about on the land.
enum class Species {
  Oak,
  Beech,
  Maple,
  Birch,
  GoldenBirch,
  Pine,
  Bush,
  FloweringBush,
  Fern,
  Rock,
  Crag,
  Pebbles,
  Stump,
  Log,
  Tuft,
  Grass,
  Daisies,
  Poppies,
  Buttercups,
  Lupins,
};

// One of a species as it is made, at size 1 with its foot at the origin.
struct Specimen {
  Model model;
  float trunkRadius = 0;  // of a tree
  MeshRef hull;           // of anything else that stops a walker
};

struct SpeciesInfo {
  enum class Habit {
    Tree,   // stands upright
    Stone,  // lies with the slope, as do the rest
    Shrub,
    Cover,  // too small to cast a shadow
  };

  Species species;
  std::string_view name;
  Habit habit;
  float shadeRadius;  // how far it darkens the ground
  Specimen (*make)(int variant);
};

// In the order of the enumeration.
std::span<const SpeciesInfo> AllSpecies();
inline const SpeciesInfo& InfoOf(Species species) { return AllSpecies()[static_cast<size_t>(species)]; }

// One of a species as it stands on the map.
struct Plant {
  Species species = Species::Grass;
  Vec2 at{0};
  float size = 1;
  float yaw = 0;
  int variant = 0;  // below kPlantVariants
};

inline constexpr int kPlantVariants = 4;

}  // namespace valley::art
