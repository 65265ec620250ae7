#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/script.h"
#include "game/core/player_class.h"

namespace valley {

// What the player sees of himself: two arms that hold his weapon properly and, once he is dead, his body.
// It is only for the eye; no rule depends on it.
class Hands final : public Script {
 public:
  struct Outfit {
    ObjectHandle arms, body;
    std::map<std::string, Model, std::less<>>
        sleeves;  // the arms in each body armor by its key; bare, his own
  };
  // How one weapon or spell is held.
  struct Hold {
    RigRef alone;
    RigRef withShield;   // none when it takes the left hand too
    ObjectHandle extra;  // shown meanwhile: a spell's glow, or a bow that bends
  };

  std::map<PlayerClass, Outfit> outfits;
  std::map<std::string, Hold, std::less<>> holds;  // by item key; bare hands have the empty one
  ObjectHandle leftHand;

  void Dress(PlayerClass hero);
  // The arms show the sleeves of the body armor worn, or his own for the empty key.
  void Wear(std::string_view armorKey);
  // The models themselves are those of "PlayerWeapon" and "BowWeapon".
  void Wield(std::string_view itemKey, bool shield);

  void OnFrame() override;

 private:
  void ShowArms();

  PlayerClass hero_ = PlayerClass::Robber;
  std::string armor_;
};

}  // namespace valley
