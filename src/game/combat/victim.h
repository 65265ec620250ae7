#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/combat/blow.h"

namespace valley {

// Someone who can be hurt, as blows, arrows and fireballs see him. Good until the end of the frame.
class Victim {
 public:
  enum class Kind {
    Villager,
    Warrior,
    SideSummon,  // a mage's, which carries the mage's tag
    OwnSummon,   // the player's
    Animal,
    Player,
  };
  // Whose blow it is, where that makes a difference.
  enum class Striker { Fighter, Summon };
  static constexpr int kPowerFactor = 2;

  // None unless the root has both the tag and the script of that kind.
  static std::optional<Victim> Of(SceneObject& root, Kind kind);
  // In the order of the kinds, dead or alive. Only the traitor is two at once: a villager and a summon.
  static std::vector<Victim> AllOf(SceneObject& root);

  Kind GetKind() const { return kind_; }
  bool Is(Kind kind) const { return kind_ == kind; }
  bool IsSummon() const { return Is(Kind::SideSummon) || Is(Kind::OwnSummon); }
  SceneObject& Object() const { return *root_; }
  bool IsAlive() const { return *health_ > 0; }
  bool IsBlocking() const { return block_ && *block_; }

  // Takes `times` what his armor leaves of `damage`. The player sees a flash.
  void Hurt(int damage, int times = 1) const;
  void Slay() const { *health_ = 0; }
  // If he is dead and was worth any, the player gets his experience.
  void CreditIfKilled() const;

  // Whether he takes the blow on his block, which no power blow lets him do. The player pays stamina for it,
  // so ask once a blow; his block gives way when he has too little.
  bool TakesOnBlock(Blow blow) const;
  // How many times its damage the blow does him: a power blow's factor, which a summon's power blow has not
  // on another summon.
  int PowerFactor(Blow blow, Striker striker = Striker::Fighter) const;
  // Whether he stands within `reach` of the striker's feet.
  bool IsWithin(float reach, Vec3 striker) const;

  // What a fighter's power hit does besides hurting: he drops what he was doing, his block too, and falls
  // silent.
  void Stagger() const;
  // What the player's do: a plain blow spoils whatever a fighter had begun, and a power blow stuns and
  // breaks a block.
  void Interrupt() const;
  void Overpower() const;
  void DropBlock() const;
  // Not the dead, and not animals.
  void Stun() const;

 private:
  Victim(SceneObject& root, Kind kind, int& health, bool* block, const int* experience)
      : root_(&root), kind_(kind), health_(&health), block_(block), experience_(experience) {}

  SceneObject* root_;
  Kind kind_;
  int* health_;
  bool* block_;            // none for those who cannot block
  const int* experience_;  // none for those whose death earns nothing
};

// Whether any of a character's kinds is dead.
bool HasFallen(SceneObject& root);

}  // namespace valley
