// Being caught at a theft.
#include "game/characters/civilian_ai.h"
#include "game/characters/cone_of_view.h"
#include "game/characters/guard_ai.h"
#include "game/combat/alarm.h"
#include "game/player/player_controller.h"
#include "names/layers.h"
#include "names/tags.h"

namespace valley {
namespace {

constexpr float kSightHeight = 0.5f;

bool SeesPlayer(const SceneObject& watcher, Vec3 player) {
  const Vec3 way = player - watcher.Position();
  if (glm::length(way) > kWitnessRadius || AngleBetween(watcher.Forward(), way) > kViewAngle) return false;
  const std::optional<RayHit> hit =
      watcher.GetScene().GetPhysics().Raycast({watcher.Position() + watcher.Up() * kSightHeight, way},
                                              {LayerMask::AllBut({layer::kSelfIgnore, layer::kIgnoreRays})});
  return hit && hit->collider->Object().HasTag(tag::kPlayer);
}

}  // namespace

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
    if (!SeesPlayer(cone.Object(), Position())) return;
    if (const auto villager = cone.Get<CivilianAI>()) return catchInTheAct(*villager, tag::kCivilian);
    if (const auto warrior = cone.Get<GuardAI>()) catchInTheAct(*warrior, cone.Object().GetTag());
  });
}

}  // namespace valley
