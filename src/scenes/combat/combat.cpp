#include "scenes/combat/combat.h"

#include "art/items/weapons.h"
#include "art/kit/mesh_builder.h"
#include "engine/audio/audio_source.h"
#include "engine/base/error.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/fireball.h"
#include "game/combat/fireplace_damage.h"
#include "game/combat/teleport_script.h"
#include "game/items/inventory.h"
#include "game/player/player_controller.h"
#include "names/items.h"
#include "names/layers.h"
#include "names/tags.h"
#include "scenes/valley/effects.h"

namespace valley {
namespace {

// In flight only the middle of the shaft is solid, so that the head is well in by the time it stops. Spent,
// all of it is, and stout enough to aim at.
constexpr Vec3 kFlyingArrow{0.04f, 0.04f, 0.3f}, kSpentArrow{0.09f, 0.09f, art::kArrowLength};
// Both are wider than one frame's flight, and so cannot skip a wall.
constexpr float kFireballRadius = 0.22f, kStormRadius = 0.35f;
constexpr float kKindlingSeconds = 0.06f;

// A spell starts right under the caster's eyes, where its glow would fill the view. This shows it a moment
// later.
class Kindling final : public Script {
  void OnCreate() override { StartRoutine(&Kindling::Kindle); }
  Routine Kindle() {
    co_await Seconds(kKindlingSeconds);
    Object().Child(0)->SetActive(true);
  }
};

void CompleteArrow(SceneObject& arrow) {
  art::MeshBuilder hull;
  hull.Box(kSpentArrow, {});
  arrow.Get<BoxCollider>()->Resize(kFlyingArrow, Vec3(0));
  arrow.Add<MeshCollider>(hull.Finish("Arrow hull"), MeshCollider::Fit::ConvexHull);
  arrow.Get<RigidBody>()->SetContinuous(true);
  arrow.SetLayer(layer::kArrow);
}

SceneObject& AddSpellTemplate(Scene& scene, std::string name, const art::Effect& effect, float radius) {
  SceneObject& object = scene.CreateTemplate(std::move(name));
  object.SetLayer(layer::kArrowPlayer);
  object.Add<SphereCollider>(radius).SetTrigger(true);
  object.Add<AudioSource>();
  object.Add<Fireball>();
  object.Add<Kindling>();
  AddEffect(object, "Glow", effect).SetActive(false);
  return object;
}

void SetUpMissileLayers(Physics& physics) {
  using namespace layer;
  constexpr Layer kMissiles[] = {kArrow, kArrowPlayer, kArrowGuard, kSummonedArrow};
  for (const Layer missile : kMissiles) {
    for (const Layer other : kMissiles) physics.IgnoreLayers(missile, other);
    physics.IgnoreLayers(missile, kTriggerFraction);
    // A body's collider is a good deal bigger than the body.
    physics.IgnoreLayers(missile, kCorpse);
  }
  physics.IgnoreLayers(kPlayer, kArrow);
  physics.IgnoreLayers(kPlayer, kArrowPlayer);
  physics.HideTriggersFromRays({kArrowPlayer, kSummonedArrow});
}

}  // namespace

void AddMissiles(Scene& scene) {
  CompleteArrow(scene.The<Inventory>().Template(item_key::kArrow).Object());
  auto& player = scene.The<PlayerController>();
  player.fireball = AddSpellTemplate(scene, "Flying fireball", art::FireballEffect(), kFireballRadius);
  player.stormPrefab = AddSpellTemplate(scene, "Flying storm", art::StormEffect(), kStormRadius);
  SetUpMissileLayers(scene.GetPhysics());
}

void AddFiresAndPads(Scene& scene) {
  for (const ObjectHandle& fire : scene.FindTagged(tag::kFire)) fire->Add<FireplaceDamage>();
  for (const std::string_view name : {TeleportScript::kWayIn, TeleportScript::kWayOut}) {
    const ObjectHandle pad = scene.Find(name);
    if (!pad) throw Error("content/places: missing \"{}\"", name);
    pad->Add<TeleportScript>();
  }
}

}  // namespace valley
