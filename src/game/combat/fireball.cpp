#include "game/combat/fireball.h"

#include "engine/render/camera.h"
#include "game/characters/guard_ai.h"
#include "game/combat/missile_hit.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/player/player_controller.h"
#include "names/layers.h"

namespace valley {
namespace {

constexpr float kLifetime = 5;

}  // namespace

Fireball& Fireball::Cast(const SceneObject& pattern, SceneObject& shooter, Vec3 from, int damage) {
  Scene& scene = shooter.GetScene();
  Fireball& fireball = *scene.Instantiate(pattern, from, Yaw(shooter.Euler().y - 90)).Get<Fireball>();
  fireball.shooter = shooter;
  fireball.spellDamage = damage;
  fireball.StartRoutine(&Fireball::DestroyAfterTime);
  fireball.Get<AudioSource>()->PlayOnce(scene.The<AudioManager>().fireballSound);
  return fireball;
}

// Its model flies along +x, which is why it is turned a quarter from its shooter and rolls where he pitches.
void Fireball::OnReady() {
  if (!shooter) return;
  if (const auto player = shooter->Get<PlayerController>()) {
    const SceneObject& camera = player->main->Object();
    movement = camera.Forward() * GameManager::stableSpellSpeed;
    Object().SetEuler({0, Object().Euler().y, -camera.LocalEuler().x});
  } else if (const ObjectHandle target = shooter->Get<GuardAI>()->objectToAttack) {
    movement = Normalized(target->Position() - shooter->Position()) * GameManager::stableSpellSpeed;
  }
}

// While time stands still nothing could stop it, so it waits too.
void Fireball::OnFrame() {
  if (GetTime().Delta() > 0) Object().SetPosition(Position() + movement);
}

void Fireball::OnTriggerEnter(Collider& other) {
  const Layer met = other.Object().GetLayer();
  if (!shooter || met == layer::kNoFireballs || met == shooter->GetLayer() || numberOfEnters != 0) return;
  ++numberOfEnters;
  Object().Destroy();
  Missile{Means::Fireball, Object(), *shooter, spellDamage}.Hit(other);
}

Routine Fireball::DestroyAfterTime() {
  co_await Seconds(kLifetime);
  Object().Destroy();
}

}  // namespace valley
