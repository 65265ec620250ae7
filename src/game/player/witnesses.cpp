// Being caught at a theft.
#include "game/characters/civilian_ai.h"
#include "game/characters/cone_of_view.h"
#include "game/characters/guard_ai.h"
#include "game/combat/alarm.h"
#include "game/player/player_controller.h"
#include "names/tags.h"

namespace valley {
namespace {

// A thief is known at once to the one who catches him.
void TurnOnThief(GuardAI& warrior, SceneObject& thief) { warrior.Alert(thief, {.player = Noticed::Always}); }
// Two overloads under one name let CheckIfSee treat villagers and warriors with the same code.
void TurnOnThief(CivilianAI& villager, SceneObject& thief) {
  villager.Frighten(thief, {.player = Noticed::Always, .counted = Fright::Counted::OnSight});
}

}  // namespace

void PlayerController::CallNear() {
  if (const std::optional<RayHit> hit = CastCrosshair(CrosshairRay::Panel))
    RaiseWitnesses(*hit->collider, Means::Blow);
}

void PlayerController::CheckIfSee() {
  const auto catchInTheAct = [&](auto& watcher, Tag side) {
    // The dead still have their cone of view in the scene, so they are passed over here.
    if (!watcher.IsLiving()) return;
    TurnOnThief(watcher, Object());
    Provoke(GetScene(), side);
    CallNear();
  };
  GetScene().ForEach<ConeOfView>([&](const ConeOfView& cone) {
    if (!cone.SeesPlayer(ConeOfView::Look::AtAThief)) return;
    // A cone whose object has both kinds of AI is handled as a villager. Villagers provoke the
    // civilian side whatever their tag, while a warrior provokes the side of his own tag.
    if (const auto villager = cone.Get<CivilianAI>()) return catchInTheAct(*villager, tag::kCivilian);
    if (const auto warrior = cone.Get<GuardAI>()) catchInTheAct(*warrior, cone.Object().GetTag());
  });
}

}  // namespace valley
