// Whom a summon goes for, and how it gets there.
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/civilian_ai.h"
#include "game/characters/guard_ai.h"
#include "game/characters/sides.h"
#include "game/combat/fighting.h"
#include "game/combat/summoned_ai.h"
#include "game/combat/victim.h"
#include "game/core/game_manager.h"
#include "game/player/player_controller.h"
#include "names/clips.h"
#include "names/objects.h"

namespace valley {
namespace {

constexpr float kSearchRadius = 10;
// How near a summon keeps to its summoner.
constexpr float kPlayersLeash = 3, kArchersLeash = 5, kMagesLeash = 5, kMagesSlack = 1;

// The living within reach of a summon's notice, in the scene's order.
template <class Brain>
std::vector<ObjectHandle> Candidates(const SceneObject& summon) {
  std::vector<ObjectHandle> near;
  summon.GetScene().ForEach<Brain>([&](const Brain& brain) {
    const bool isNear = Distance(brain.Position(), summon.Position()) <= kSearchRadius;
    // The last test matters to the traitor, whose object also carries a CivilianAI and could
    // otherwise find himself.
    if (isNear && brain.currentHP > 0 && &brain.Object() != &summon) near.push_back(brain.Object());
  });
  return near;
}

}  // namespace

// The sides are gone through from the least urgent to the most, and the last one found is taken.
void SummonedAI::ChooseTargetForPlayer() {
  const int enemies = The<PlayerController>().combatEnemies;
  if (enemies == 0) FollowSummoner();
  if (enemies <= 0) return;
  isAlerted = true;
  if (KeepsTarget()) return;

  const auto& game = The<GameManager>();
  const std::vector<ObjectHandle> warriors = Candidates<GuardAI>(Object());
  // Starting from the summoner makes HasEnemy false until a pass below finds somebody.
  objectToAttack = summoner;
  const auto consider = [&](auto... sides) {
    for (const ObjectHandle& warrior : warriors) {
      // There is no break, so the last match wins: of two bandits in the list the second is taken.
      if ((warrior->HasTag(sides) || ...)) objectToAttack = warrior;
    }
    if (!HasEnemy()) FollowSummoner();
  };
  if (game.villageAttackedByPlayer) {
    // The first villager in the scene's order is only a start: a village guard, or later a bandit,
    // found near replaces him.
    if (const auto villagers = Candidates<CivilianAI>(Object()); !villagers.empty())
      objectToAttack = villagers.front();
    consider(tag::kVillageGuard);
  }
  if (game.republicanAttackedByPlayer) consider(tag::kRepublican);
  if (game.royalistAttackedByPlayer) consider(tag::kRoyalist);
  consider(tag::kBandit, tag::kUndead);
}

void SummonedAI::ChooseTargetForMage() {
  // OnFrame has already ended a summon with no summoner or a fallen one, so there is a mage to
  // ask.
  const ObjectHandle magesTarget = summoner->Get<GuardAI>()->objectToAttack;
  if (!magesTarget) return FollowSummoner();
  isAlerted = true;
  // A new choice of the mage's does not pull it off a living enemy it already has, unless that is
  // a villager.
  if (!KeepsTarget()) objectToAttack = magesTarget;
}

// A villager is chased only for want of anyone better.
bool SummonedAI::KeepsTarget() const {
  // HasEnemy comes first, for the other two tests look at the target and it may be null.
  return HasEnemy() && !IsVillagerTag(objectToAttack->GetTag()) && !HasFallen(*objectToAttack);
}

void SummonedAI::FollowSummoner() {
  objectToAttack = summoner;
  isAlerted = false;
  if (IsTraitor(Object()) && The<PlayerController>().combatEnemies == 0) return;
  for (const ClipBool name : {clip::kIsAttacking, clip::kIsHugeAttacking, clip::kIsBlocking})
    GetAnimator().SetBool(name, false);
}

void SummonedAI::DropFallenTarget() {
  // Needs a target, which OnFrame checks before calling. Once it is back on the summoner, HasEnemy
  // is false and the next frame chooses afresh.
  if (!HasFallen(*objectToAttack)) return;
  objectToAttack = summoner;
  isAlerted = isAttacking = false;
  ShowArrow(false);
}

void SummonedAI::Movement() {
  SelfAgent().SetDestination(objectToAttack->Position());
  const std::optional<RayHit> hit = CastApproach(Object(), *objectToAttack);
  if (!hit) return;
  if (!HasEnemy())
    return ServesPlayer() ? KeepUp(kPlayersLeash, kPlayersLeash)
                          : KeepUp(kMagesLeash, kMagesLeash - kMagesSlack);
  // The ray must meet the target's own object: with anything else in between it runs on, however
  // close.
  const bool isAtHand = DistanceToTarget() <= kMeleeRange && objectToAttack == hit->collider->Object();
  isAtHand ? StandAndFace() : RunTo(objectToAttack->Position());
}

void SummonedAI::MovementForArcher() {
  if (!HasEnemy()) return KeepUp(kArchersLeash, kArchersLeash);
  // Without an alert no ray is cast, and the archer just gets the target's position as its
  // destination.
  const std::optional<RayHit> hit = isAlerted ? CastLineOfFire(Object(), *objectToAttack) : std::nullopt;
  if (!hit) return SelfAgent().SetDestination(objectToAttack->Position());
  if (objectToAttack != hit->collider->Root()) {
    LowerBow();
    RunTo(FindPosition(*objectToAttack));
    seeEnemy = false;
  } else if (DistanceToTarget() > kShootingRange) {
    // seeEnemy may still be true here, but StartAttack tests the distance too and holds the shot.
    LowerBow();
    RunTo(objectToAttack->Position());
  } else {
    StandAndFace();
    ShowArrow(true);
    seeEnemy = true;
  }
}

// Between the two distances it goes on as it was.
void SummonedAI::KeepUp(float runBeyond, float restWithin) {
  // For a mage's melee summon the limits are 5 and 4: at 6 it runs, at 4.5 neither line acts, at 4
  // it rests. The other leashes are equal and leave no such band.
  if (DistanceToTarget() > runBeyond) RunTo(objectToAttack->Position());
  if (DistanceToTarget() > restWithin) return;
  GetAnimator().Play(clip::kIdle);
  StandAndFace();
}

void SummonedAI::RunTo(Vec3 destination) {
  StartRunningSound(Object());
  // Running gives up a block or blow under way, so isAttacking no longer keeps DamageControl from
  // sizing up the next one.
  block = isAttacking = false;
  GetAnimator().Play(clip::kRun);
  GetAnimator().SetBool(clip::kIsRunning, true);
  SelfAgent().stopped = false;
  SelfAgent().SetDestination(destination);
}

void SummonedAI::StandAndFace() {
  StopRunningSound(Object());
  GetAnimator().SetBool(clip::kIsRunning, false);
  SelfAgent().stopped = true;
  RotateTowards(Object(), *objectToAttack);
}

void SummonedAI::LowerBow() {
  GetAnimator().SetBool(clip::kIsAttacking, false);
  ShowArrow(false);
}

// The one on the string, and not one that is stuck in the archer.
void SummonedAI::ShowArrow(bool shown) {
  if (isArcher) Object().FindChild(object_name::kArrow)->Get<MeshRenderer>()->SetEnabled(shown);
}

}  // namespace valley
