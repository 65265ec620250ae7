#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace valley::art {

enum class Role {
  Villager,
  VillageWoman,
  VillageHead,
  Faye,
  Priest,
  Librarian,
  Merchant,
  Miner,  // works with a pickaxe
  Smith,  // works with a hammer
  Bob,
  Solovey,  // fights with his fists when he has no weapon
  Stranger,
  Hunter,
  Guard,
  Royalist,
  Republican,
  Bandit,
  Undead,
  Spirit,  // a summoned ally
  Robber,  // the three heroes
  Paladin,
  Mage,
};

enum class Fighting { None, OneHanded, Shield, TwoHanded, Archer, Mage };

// Who a figure is. The seed chooses whatever is left open.
struct Look {
  Role role = Role::Villager;
  Fighting fighting = Fighting::None;
  uint64_t seed = 1;
  bool leader = false;
  float pace = 3.5f;           // units a second at a run, which the stride is made to match
  std::optional<float> build;  // from lean (0) to stout (1)
  std::optional<float> skin;   // from pale (0) to dark (1)
  std::optional<float> hair;   // black (0), brown, red (0.5), fair, white (1)
};

inline constexpr std::pair<std::string_view, Role> kRoleNames[] = {
    {"villager", Role::Villager},
    {"village woman", Role::VillageWoman},
    {"village head", Role::VillageHead},
    {"faye", Role::Faye},
    {"priest", Role::Priest},
    {"librarian", Role::Librarian},
    {"merchant", Role::Merchant},
    {"miner", Role::Miner},
    {"smith", Role::Smith},
    {"bob", Role::Bob},
    {"solovey", Role::Solovey},
    {"stranger", Role::Stranger},
    {"hunter", Role::Hunter},
    {"guard", Role::Guard},
    {"royalist", Role::Royalist},
    {"republican", Role::Republican},
    {"bandit", Role::Bandit},
    {"undead", Role::Undead},
    {"spirit", Role::Spirit},
    {"robber", Role::Robber},
    {"paladin", Role::Paladin},
    {"mage", Role::Mage},
};

inline constexpr std::pair<std::string_view, Fighting> kFightingNames[] = {
    {"none", Fighting::None},     {"one-handed", Fighting::OneHanded},
    {"shield", Fighting::Shield}, {"two-handed", Fighting::TwoHanded},
    {"archer", Fighting::Archer}, {"mage", Fighting::Mage},
};

inline constexpr Look kRobberHero{
    .role = Role::Robber, .fighting = Fighting::Archer, .skin = 0.3f, .hair = 0.1f};
inline constexpr Look kPaladinHero{
    .role = Role::Paladin, .fighting = Fighting::Shield, .skin = 0.1f, .hair = 0.7f};
inline constexpr Look kMageHero{.role = Role::Mage, .fighting = Fighting::Mage, .skin = 0.15f, .hair = 1.f};

}  // namespace valley::art
