/*
 * Carries the player's state between the running scene and a flat record. Capture and
 * LoadPlayerData share the same tied lists of fields, so a stat added to SavedStats goes both ways
 * at once, while position, angles and summons are handled apart. LoadPlayerData relies on the rule
 * that Check enforces: a summon with a position has a rotation too.
 */
#include "game/player/player_data.h"

#include <tuple>

#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "game/combat/summoned_ai.h"
#include "game/player/player_controller.h"

namespace valley {
namespace {

// The player and the record have these under the same names.
auto SavedStats(auto& of) {
  // The tuple holds references, so assigning one such tuple to another copies the stats field by
  // field, in this order.
  return std::tie(of.combatEnemies, of.currentHealth, of.currentMana, of.currentStamina, of.hpPlayer,
                  of.manaPlayer, of.staminaPlayer, of.isCrouched, of.isDetected, of.stealthAttackModify,
                  of.gold, of.chanceForGrab, of.armor, of.prestige, of.chanceForUnlock, of.skillPoints,
                  of.experience, of.fireballDamageModify, of.recoverModify, of.level,
                  of.experienceForNextLevel);
}

auto SavedArcher(auto& data) {
  return std::tie(data.currentSummonedArcherPosition, data.currentSummonedArcherRotation,
                  data.currentSummonedArcherCurrentHP);
}

auto SavedMelee(auto& data) {
  return std::tie(data.currentSummonedMeleePosition, data.currentSummonedMeleeRotation,
                  data.currentSummonedMeleeCurrentHP);
}

}  // namespace

PlayerData PlayerData::Capture(Scene& scene) {
  const auto& player = scene.The<PlayerController>();
  PlayerData data{.position = player.Position(),
                  .cameraRotation = player.main->Object().Euler(),
                  .playerRotation = player.Object().Euler()};
  SavedStats(data) = SavedStats(player);
  // `saved` is passed by value but is a tuple of references, so the assignment writes into `data`.
  // Without a summon nothing is written, and the empty position records that there was none.
  const auto capture = [](ObjectHandle summon, auto saved) {
    if (summon) saved = std::tuple(summon->Position(), summon->Euler(), summon->Get<SummonedAI>()->currentHP);
  };
  capture(player.currentSummonedArcher, SavedArcher(data));
  capture(player.currentSummonedMelee, SavedMelee(data));
  return data;
}

void PlayerData::Check() const {
  if (experienceForNextLevel < 2) throw Error("experienceForNextLevel: the levels would never end");
  for (const auto& [place, rotation, health] : {SavedArcher(*this), SavedMelee(*this)}) {
    if (place && !rotation) throw Error("a summon has a position but no rotation");
  }
}

void PlayerController::LoadPlayerData(const PlayerData& data) {
  SavedStats(*this) = SavedStats(data);
  // Of the body's angles only the yaw is used; the camera below gets all of its own.
  Object().Place(data.position, Yaw(data.playerRotation.y));
  main->Object().SetEuler(data.cameraRotation);
  const auto restore = [&](ObjectHandle pattern, auto saved) -> ObjectHandle {
    const auto& [place, rotation, health] = saved;
    // This also clears the player's handle when the record has no such summon.
    if (!place) return nullptr;
    SummonedAI& summon = Summon(*pattern, *place, FromEuler(*rotation));
    summon.loaded = true;
    summon.loadedHp = health;
    return summon.Object();
  };
  currentSummonedArcher = restore(summonedArcher, SavedArcher(data));
  currentSummonedMelee = restore(summonedMelee, SavedMelee(data));
}

}  // namespace valley
