// The robber's hand in other people's pockets.
#include "game/characters/civilian_ai.h"
#include "game/characters/guard_ai.h"
#include "game/characters/sides.h"
#include "game/combat/alarm.h"
#include "game/core/game_manager.h"
#include "game/core/labels.h"
#include "game/core/numbers.h"
#include "game/items/inventory.h"
#include "game/items/loot.h"
#include "game/player/player_controller.h"
#include "game/player/player_notices.h"
#include "names/objects.h"

namespace valley {
namespace {

constexpr float kPocketReach = 2;
constexpr float kFrontHalf = 90;
// Just over half the roll's outcomes: face to face, a master thief's 100 is worse than even odds, and an
// untrained hand never gets away with it.
constexpr int kFrontPenalty = 51;

bool IsOffGuard(const SceneObject& person) {
  if (const auto warrior = person.Get<GuardAI>()) return warrior->IsLiving() && !warrior->objectToAttack;
  const auto villager = person.Get<CivilianAI>();
  return villager && IsVillagerTag(person.GetTag()) && villager->IsLiving() && !villager->attacker;
}

}  // namespace

void PlayerController::PocketGrab() {
  if (!isCrouched || !The<GameManager>().isRobber) return;
  const std::optional<RayHit> hit = CastCrosshair(CrosshairRay::Action);
  if (!hit || Distance(hit->collider->Position(), Position()) > kPocketReach) return;
  SceneObject& victim = hit->collider->Root();
  if (!IsOffGuard(victim)) return;
  const bool inFront = AngleBetween(victim.Forward(), Position() - victim.Position()) <= kFrontHalf;
  const int chance = chanceForGrab - (inFront ? kFrontPenalty : 0);
  RollPercent(GetRandom()) < chance ? Steal(victim) : GetCaught(victim);
}

// Only a villager with nothing else left loses its gold.
void PlayerController::Steal(SceneObject& victim) {
  Loot& pockets = *victim.Get<Loot>();
  std::vector<size_t> filled;
  for (size_t entry = 0; entry < kLootEntries; ++entry) {
    if (pockets.loot[entry]) filled.push_back(entry);
  }
  PlayerNotices& notices = Notices();
  if (filled.empty() && victim.Get<CivilianAI>() && pockets.amountOfGold > 0) {
    notices.StopRoutines(&PlayerNotices::CloseGrabWindow);
    Hide({notices.grabWindow});
    return GainGold(std::exchange(pockets.amountOfGold, 0));
  }
  if (filled.empty()) {
    // An earlier notice of a theft may still cut this one short.
    notices.StopRoutines(&PlayerNotices::CloseGoldWindow);
    Hide({notices.goldWindow});
    Write(notices.grabWindow, "Nothing");
    return notices.StartRoutine(&PlayerNotices::CloseGrabWindow);
  }
  const size_t entry = GetRandom().Pick(filled);
  Write(notices.grabWindow, pockets.loot[entry]->itemName);
  The<Inventory>().GrabItem(victim, entry);
  notices.StopRoutines(&PlayerNotices::CloseGrabWindow);
  notices.StartRoutine(&PlayerNotices::CloseGrabWindow);
}

void PlayerController::GetCaught(SceneObject& victim) {
  Notices().StartRoutine(&PlayerNotices::ClosePickpocketingFailedWindow);
  // Nobody will miss the patrol's things.
  if (!IsQuestRoyalist(victim) || victim.Name() == object_name::kStrangeRoyalist)
    Provoke(GetScene(), victim.GetTag());
  // The alarm reaches the victim as well.
  CallNear();
}

}  // namespace valley
