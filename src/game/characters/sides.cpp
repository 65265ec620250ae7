/*
 * Tells whether a side is against the player, from the flags that the game manager keeps, and
 * whether a character still has health, from the brain on its root.
 */
#include "game/characters/sides.h"

#include "game/characters/civilian_ai.h"
#include "game/characters/guard_ai.h"
#include "game/combat/summoned_ai.h"
#include "game/core/game_manager.h"
#include "game/player/player_controller.h"

namespace valley {

bool IsHostileToPlayer(const GameManager& game, Tag side) {
  if (IsVillageSide(side)) return game.villageAttackedByPlayer;
  if (side == tag::kRepublican) return game.republicanAttackedByPlayer;
  if (side == tag::kRoyalist) return game.royalistAttackedByPlayer;
  // The player's own tags fall through to here and come out as not hostile.
  return side == tag::kBandit || side == tag::kUndead;
}

bool IsAlive(const SceneObject& character) {
  // A missing brain counts as not living.
  const auto living = [](const auto& brain) { return brain && brain->currentHP > 0; };
  const auto player = character.Get<PlayerController>();
  return (player && player->currentHealth > 0) || living(character.Get<GuardAI>()) ||
         living(character.Get<CivilianAI>()) || living(character.Get<SummonedAI>());
}

}  // namespace valley
