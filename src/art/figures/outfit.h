#pragma once

#include <optional>

#include "art/figures/bearing.h"
#include "art/kit/palette.h"

namespace valley::art::figures {

enum class Hair { Bald, Fringe, Short, Long, Bun, Braid };
enum class Beard { None, Stubble, Moustache, Goatee, Full, Long };
enum class Hat {
  None,
  Kerchief,
  Straw,
  Cap,
  Feathered,
  Beret,
  Bandana,
  Hood,
  Wizard,
  Mitre,
  Circlet,
  Crown,
  Kettle,
  Plumed,
  Crested,
  Horned,
  Winged,
};
enum class Emblem { None, Tree, Crown, Star, Sun };

// How far down a garment reaches.
inline constexpr float kTunicHem = 0.75f, kCoatHem = 0.56f, kRobeHem = 0.1f;

// Everything about a figure that the tailor needs to know.
struct Outfit {
  Carry carry = Carry::Nothing;
  bool woman = false;
  bool bones = false;
  bool spectral = false;
  float build = 0.3f;

  Color skin, hair, eyes;
  Hair haircut = Hair::Short;
  Beard beard = Beard::None;
  float frown = 0;  // below 0 the face is friendly
  Hat hat = Hat::None;
  Color hatColor = palette::kIron;
  std::optional<Color> mask;
  bool spectacles = false;
  bool eyePatch = false;

  Color cloth, sleeves, trousers;
  Color trim = palette::kLinen;
  Color boots = palette::kLeather.Shaded(0.8f);
  Color belt = palette::kWoodDark;
  float hem = kTunicHem;
  std::optional<Color> front;  // an apron or a panel down the middle
  std::optional<Color> bodice;
  std::optional<Color> forearms, gloves;
  std::optional<Color> pauldrons, mantle, cape;
  bool chainOfOffice = false;
  Emblem emblem = Emblem::None;

  Color side = palette::kLeather;  // on a shield or a fletching
  Color metal = palette::kSteel;
  Color magic = palette::kFlame;
};

Outfit OutfitOf(const Look& look);

}  // namespace valley::art::figures
