// Archers and mages: keeping a line of fire, shooting and casting.
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/guard_ai.h"
#include "game/combat/arrow.h"
#include "game/combat/fighting.h"
#include "game/combat/fireball.h"
#include "game/combat/summoned_ai.h"
#include "game/core/audio_manager.h"
#include "game/player/player_controller.h"
#include "names/clips.h"
#include "names/objects.h"

namespace valley {
namespace {

constexpr int kLastRecoverRoll = 1, kLastRoll = 10;
constexpr int kRecoversUpTo = 50, kRecovery = 50;
constexpr float kSummoningReach = 3;
constexpr int kSummoningTries = 8;

void PlaySpellSound(const SceneObject& mage, const SoundRef& sound) {
  mage.FindChild(object_name::kExtraSoundsMage)->Get<AudioSource>()->PlayOnce(sound);
}

}  // namespace

// With something in the way it closes in until there is not.
void GuardAI::MovementForArcher() {
  const std::optional<RayHit> hit = CastLineOfFire(Object(), *objectToAttack, kSightRays);
  if (!hit) return;
  const bool clear = &hit->collider->Root() == objectToAttack.Get();
  if (clear && DistanceToTarget() <= kShootingRange) {
    Halt();
    ShowArrow(true);
    seeEnemy = true;
  } else {
    Chase();
    ShowArrow(false);
    seeEnemy = seeEnemy && clear;
  }
}

// At a player who stands the arrow flies straight ahead. At anything else it is aimed, and the faster the
// further it has to go.
void GuardAI::BowSimpleDamage() {
  Vec3 start = weapon_->Position();
  Vec3 way = Object().Forward();
  if (objectToAttack && !IsPlayer(objectToAttack)) {
    start = Position() + kUp;
    way = objectToAttack->Position() - Position();
  } else if (objectToAttack && The<PlayerController>().isCrouched) {
    way = objectToAttack->Position() - kUp - Position();
  }
  Arrow::Shoot(Object(), start, way * Arrow::kSpeed, damage, layer::kArrowGuard);
  ShowArrow(true);  // the next one is on the string at once
  animator->SetBool(clip::kIsAttacking, false);
  isAttacking = false;
}

// The choice is made anew in every frame, and the last one before the clip's event is cast.
void GuardAI::MageAttackControl() {
  if (!seeEnemy || DistanceToTarget() > kShootingRange || !CastBlow(Object(), {})) return;
  if (!mageSummoned) {
    spellName = Spell::Summoned;
  } else if (GetRandom().Int(0, kLastRoll) > kLastRecoverRoll) {
    spellName = Spell::Fireball;
  } else if (currentHP <= kRecoversUpTo) {
    spellName = Spell::Recover;
  } else {
    return;
  }
  animator->SetBool(clip::kIsAttacking, true);
  animator->Play(clip::kAttack);
}

void GuardAI::SpawnSpell() {
  if (!isAlerted || !IsLiving()) return;
  switch (std::exchange(spellName, Spell::None)) {
    case Spell::None: break;
    case Spell::Summoned: return CastSummon();
    case Spell::Fireball: return CastFireball();
    case Spell::Recover: currentHP += kRecovery; PlaySpellSound(Object(), The<AudioManager>().recoverSound);
  }
}

// Where no point can be reached, nothing comes of the spell.
void GuardAI::CastSummon() {
  const Vec3 spread{Object().Right().x * kSummoningReach, 0, Object().Forward().z * kSummoningReach};
  for (int tried = 0; tried < kSummoningTries; ++tried) {
    const Vec3 point = Position() + spread * Vec3{GetRandom().Real(-1, 1), 0, GetRandom().Real(-1, 1)};
    if (!selfAgent->FindPath(point).Exists()) continue;
    Summon(GetRandom().Int(0, 1) == 1, point);
    return PlaySpellSound(Object(), The<AudioManager>().summonSound);
  }
}

SummonedAI& GuardAI::Summon(bool archer, Vec3 position) {
  const auto& player = The<PlayerController>();
  const SceneObject& pattern = archer ? *player.summonedArcher : *player.summonedMelee;
  mageSummoned = GetScene().Instantiate(pattern, position, pattern.Rotation());
  mageSummoned->SetTag(Object().GetTag());
  mageSummoned->SetLayer(Object().GetLayer());
  SummonedAI& summon = *mageSummoned->Get<SummonedAI>();
  summon.isAlerted = true;
  summon.ServeUnder(Object());
  return summon;
}

void GuardAI::CastFireball() {
  const ObjectHandle finger = Object().FindDescendant(object_name::kSpawnFinger);
  Fireball::Cast(*The<PlayerController>().fireball, Object(), finger ? finger->Position() : Position(),
                 damage)
      .Object()
      .SetLayer(layer::kSummonedArrow);
}

}  // namespace valley
