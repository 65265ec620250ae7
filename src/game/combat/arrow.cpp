#include "game/combat/arrow.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/characters/guard_ai.h"
#include "game/combat/missile_hit.h"
#include "game/core/audio_manager.h"
#include "game/items/inventory.h"
#include "game/items/item.h"
#include "game/player/player_controller.h"
#include "names/items.h"
#include "names/objects.h"
#include "names/tags.h"

namespace valley {
namespace {

constexpr float kShieldAngle = 60;  // to either side of where the player faces
constexpr float kSinking = 0.2f;    // of the way to the point of contact
constexpr float kStraightSeconds = 1;

// Spirits and bare bones hold no arrow, and none is left standing in the player's view.
bool Swallows(Tag victim, Tag shooter) {
  return victim == tag::kPlayer ||
         ((victim == tag::kSummoned || victim == tag::kUndead) && victim != shooter);
}

}  // namespace

Arrow* Arrow::Shoot(SceneObject& shooter, Vec3 from, Vec3 velocity, int damage, Layer layer) {
  Scene& scene = shooter.GetScene();
  if (!MakeRoomForAnItem(scene, kMostItemsByPlay, Room::FromSpentArrows)) return nullptr;
  const SceneObject& pattern = scene.The<Inventory>().Template(item_key::kArrow).Object();
  SceneObject& copy = scene.Instantiate(pattern, from, LookRotation(velocity));
  copy.SetLayer(layer);
  copy.Get<MeshCollider>()->SetEnabled(false);
  copy.Get<RigidBody>()->SetVelocity(velocity);
  shooter.VisitTree([&](SceneObject& part) {
    const Handle<Collider> own = part.Get<Collider>();
    if (!own) return;
    for (const Handle<Collider>& flying : copy.GetAll<Collider>())
      scene.GetPhysics().IgnorePair(*own, *flying);
  });
  shooter.Get<AudioSource>()->PlayOnce(scene.The<AudioManager>().archerySound);

  Arrow& arrow = *copy.Get<Arrow>();
  arrow.shooter = shooter;
  arrow.arrowDamage = damage;
  arrow.StartRoutine(&Arrow::FlyStraight);
  return &arrow;
}

// Nobody's aim allows for a drop, so an arrow keeps to its line for as far as anyone shoots.
Routine Arrow::FlyStraight() {
  Get<RigidBody>()->SetUsesGravity(false);
  co_await Seconds(kStraightSeconds);
  Get<RigidBody>()->SetUsesGravity(true);
}

void Arrow::OnFrame() {
  const bool isHarmless = canDamage || !shooter;
  const RigidBody& body = *Get<RigidBody>();
  if (!isHarmless && !body.IsKinematic()) Object().SetRotation(LookRotation(body.Velocity()));
  Get<MeshCollider>()->SetEnabled(isHarmless);

  // Stuck in a figure, it sways and falls with the body instead of staying where the body stood.
  const ObjectHandle holder = Object().Parent();
  const Handle<Animator> figure = holder ? holder->Get<Animator>() : nullptr;
  if (figure && !Get<JointSocket>()) figure->Carry(Object());
  // From now on it only waits to be touched or taken; a touch wakes it, since it may stick somewhere new.
  if (isHarmless) SetEnabled(false);
}

void Arrow::OnPhysicsStep() { velocityBefore = Get<RigidBody>()->Velocity(); }

void Arrow::OnContactBegin(const Contact& contact) {
  if (!shooter) return;
  Get<RigidBody>()->SetUsesGravity(true);
  const Collider& touched = contact.other;
  const Tag side = touched.Root().GetTag();
  if (touched.Object().Name() == object_name::kShield && touched.Root().Get<GuardAI>()) StrikeShield(contact);
  if (IsStoppedByPlayersShield(touched)) canDamage = true;
  if (!canDamage) {
    Get<RigidBody>()->SetVelocity(velocityBefore);
    Missile{Means::Arrow, Object(), *shooter, arrowDamage}.Hit(touched);
    if (side != tag::kSolid) Stick(touched.Object(), contact.point);
  }
  if (side != shooter->GetTag()) canDamage = true;
  if (Swallows(side, shooter->GetTag())) Object().Destroy();
  SetEnabled(true);
}

void Arrow::StrikeShield(const Contact& contact) {
  SceneObject& bearer = contact.other.Root();
  const Missile missile{Means::Arrow, Object(), *shooter, arrowDamage};
  canDamage = true;
  Stick(contact.other.Object(), contact.point);
  GuardAI& guard = *bearer.Get<GuardAI>();
  // Another side's archer gives nothing away of the player.
  guard.Alert(*shooter,
              {.old = OldEnemy::Kept, .player = missile.IsPlayers() ? Noticed::Always : Noticed::Never});
  const bool isExcused = bearer.HasTag(tag::kRoyalist) && IsQuestRoyalist(bearer);
  if (missile.IsPlayers() && !isExcused) Provoke(GetScene(), bearer.GetTag());
  if (!IsFairGame(bearer)) missile.CallNear(contact.other);
}

bool Arrow::IsStoppedByPlayersShield(const Collider& touched) const {
  const auto player = touched.Root().Get<PlayerController>();
  return player && player->block && The<Inventory>().shieldImage->item &&
         AngleBetween(touched.Object().Forward(), shooter->Position() - touched.Position()) < kShieldAngle;
}

void Arrow::Stick(SceneObject& holder, Vec3 point) {
  Object().SetPosition(glm::mix(Position(), point, kSinking));
  Object().SetParent(holder);
  Get<RigidBody>()->SetKinematic(true);
}

}  // namespace valley
