/*
 * Moves its owner's detection value up while the player is in view and down while he is not, in
 * steps a second apart. ConeOfViewMake picks the routine that fits the present sight and stops the
 * opposite one, and two flags keep it from starting a step while the last still waits. It does
 * nothing for a dead owner or once the player counts as detected.
 */
#include "game/characters/cone_of_view.h"

#include "game/characters/guard_ai.h"
#include "game/characters/sides.h"
#include "game/core/game_manager.h"
#include "game/core/numbers.h"
#include "game/skills/skill_manager.h"
#include "names/layers.h"

namespace valley {
namespace {

constexpr float kRange = 10, kHalfAngle = 75;
constexpr float kEyeHeight = 0.5f;
constexpr float kCertainUpTo = 3, kFarFrom = 7;
constexpr int kNearRise = 20, kFarRise = 10, kFall = 10;
constexpr float kStepSeconds = 1;

}  // namespace

bool ConeOfView::SeesPlayer(Look look) const {
  const Vec3 toPlayer = The<PlayerController>().Position() - Position();
  // The angle is measured to either side of the forward direction, so the cone is 150 wide in all.
  if (glm::length(toPlayer) > kRange || AngleBetween(Object().Forward(), toPlayer) > kHalfAngle) return false;
  const std::optional<RayHit> hit = GetPhysics().Raycast(
      {Position() + Object().Up() * kEyeHeight, toPlayer},
      {.layers = LayerMask::AllBut({layer::kSelfIgnore}), .hitTriggers = look == Look::AtAThief});
  // The first thing the ray meets decides: whatever stands in front of the player hides him.
  return hit && hit->collider->Object().HasTag(tag::kPlayer);
}

void ConeOfView::ConeOfViewMake() {
  const Inhabitant& owner = *Get<Inhabitant>();
  // A villager among the bandits keeps no watch.
  const bool keepsWatch = IsVillagerTag(Object().GetTag()) || Get<GuardAI>();
  if (!keepsWatch || !owner.IsLiving() || The<PlayerController>().isDetected) return;

  if (SeesPlayer()) {
    // A stopped routine does not reach its last line, so its flag is cleared here by hand. Left
    // true, it would keep that routine from starting again.
    StopRoutines(&ConeOfView::MinusPointsToDetectedValue);
    minusToDetected = false;
    if (!addToDetected && owner.detection < Inhabitant::kFullDetection)
      StartRoutine(&ConeOfView::AddPointsToDetectedValue);
  } else {
    StopRoutines(&ConeOfView::AddPointsToDetectedValue);
    addToDetected = false;
    if (!minusToDetected && owner.detection > 0) StartRoutine(&ConeOfView::MinusPointsToDetectedValue);
  }
}

Routine ConeOfView::AddPointsToDetectedValue() {
  addToDetected = true;
  Inhabitant& owner = *Get<Inhabitant>();
  const float distance = Distance(Position(), The<PlayerController>().Position());
  if (distance <= kCertainUpTo) {
    owner.DetectPlayer();
  } else {
    // Before bonuses a step is 20 at a distance of 5, and 10 at a distance of 7 or more.
    owner.detection +=
        WithBonuses(distance < kFarFrom ? kNearRise : kFarRise, -The<SkillManager>().stealthModify);
  }
  The<GameManager>().SetValueForStealth();
  co_await Seconds(kStepSeconds);
  addToDetected = false;
}

Routine ConeOfView::MinusPointsToDetectedValue() {
  minusToDetected = true;
  Get<Inhabitant>()->detection -= WithBonuses(kFall, The<SkillManager>().stealthModify);
  The<GameManager>().SetValueForStealth();
  co_await Seconds(kStepSeconds);
  minusToDetected = false;
}

}  // namespace valley
