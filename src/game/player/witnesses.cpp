// Being caught at a theft.
#include "game/characters/civilian_ai.h"
#include "game/characters/cone_of_view.h"
#include "game/characters/guard_ai.h"
#include "game/combat/alarm.h"
#include "game/player/player_controller.h"
#include "names/tags.h"

namespace valley {

void PlayerController::CallNear() {
  if (const std::optional<RayHit> hit = CastCrosshair(CrosshairRay::Panel))
    RaiseWitnesses(*hit->collider, Means::Blow);
}

void PlayerController::CheckIfSee() {
  const auto catchInTheAct = [&](auto& watcher, Tag side) {
    if (!watcher.IsLiving()) return;
    Alert(watcher, Object(), OldEnemy::Forgotten);
    Provoke(GetScene(), side);
    CallNear();
  };
  GetScene().ForEach<ConeOfView>([&](const ConeOfView& cone) {
    if (!cone.SeesPlayer(ConeOfView::Look::AtAThief)) return;
    if (const auto villager = cone.Get<CivilianAI>()) return catchInTheAct(*villager, tag::kCivilian);
    if (const auto warrior = cone.Get<GuardAI>()) catchInTheAct(*warrior, cone.Object().GetTag());
  });
}

}  // namespace valley
