/*
 * Burns the player while he stays in the trigger: each burn takes health and starts a routine that
 * holds canDamage false for a second, so contacts in between do nothing.
 */
#include "game/combat/fireplace_damage.h"

#include "game/player/player_controller.h"

namespace valley {
namespace {

constexpr int kBurnDamage = 5;
constexpr float kBurnInterval = 1;

}  // namespace

void FireplaceDamage::OnTriggerStay(Collider& other) {
  const auto player = other.FindUpward<PlayerController>();
  if (!player || !canDamage) return;
  player->StartRoutine(&PlayerController::DamageScreenAppear);
  player->currentHealth -= kBurnDamage;
  StartRoutine(&FireplaceDamage::Damage);
}

Routine FireplaceDamage::Damage() {
  canDamage = false;
  co_await Seconds(kBurnInterval);
  canDamage = true;
}

}  // namespace valley
