/*
 * Fills the world with animals, birds and clouds, and hands out its sounds. AddWildlife expects
 * the GameManager, an Inventory that already holds the meat template, and an object named Sun.
 * AddSounds gives a crackle to the fires that are tagged when it runs, so a fire added later stays
 * silent here.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/characters/fraction_trigger.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/scene_effects.h"
#include "game/items/inventory.h"
#include "game/items/loot.h"
#include "game/wildlife/animal_ai.h"
#include "game/wildlife/sky_life.h"
#include "names/items.h"
#include "names/layers.h"
#include "names/objects.h"
#include "names/tags.h"
#include "scenes/valley/figures.h"
#include "scenes/world/world.h"

namespace valley {
namespace {

SceneObject& AddRabbitTemplate(Scene& scene, FigureMaker& figures) {
  SceneObject& rabbit = scene.CreateTemplate(std::string(object_name::kRabbit));
  rabbit.SetLayer(layer::kAnimal);
  figures.AddRabbit(rabbit);
  // Half the height of 0.5 is 0.25, so the box stands on the rabbit's origin.
  rabbit.Add<BoxCollider>(Vec3(0.45f, 0.5f, 0.65f), kUp * 0.25f);
  rabbit.Add<NavAgent>().radius = 0.2f;
  AudioSource& steps = rabbit.Add<AudioSource>();
  steps.volume = 0.3f;
  steps.pitch = 1.8f;
  steps.maxDistance = 10;
  rabbit.Add<AnimalAI>().experience = 5;
  Loot& loot = rabbit.Add<Loot>();
  loot.loot[0] = scene.The<Inventory>().Template(item_key::kMeat).item;
  loot.amountOfItems[0] = 2;

  // A layer belongs to a whole object, so the trigger needs a child of its own. SetUpLayers makes
  // this layer ignore kAnimal, so the rabbit's own body does not set it off.
  SceneObject& senses = rabbit.CreateChild("Senses");
  senses.SetLayer(layer::kTriggerFraction);
  senses.Add<SphereCollider>(5).SetTrigger(true);
  senses.Add<FractionTrigger>();
  return rabbit;
}

}  // namespace

void AddWildlife(Scene& scene) {
  constexpr int kBirds = 10;
  FigureMaker figures;
  auto& game = scene.The<GameManager>();
  game.rabbitPrefab = AddRabbitTemplate(scene, figures);
  game.cloudPrefab = scene.CreateTemplate("Cloud");
  AddCloud(*game.cloudPrefab, 1);
  game.cloudPrefab->Add<CloudAI>();

  // The seed is fixed and braces evaluate from left to right, so the birds start in the same
  // places on each run.
  Random random(2);
  for (int i = 0; i < kBirds; ++i) {
    SceneObject& bird =
        scene.Create("Bird", {random.Real(-20, 140), random.Real(48, 62), random.Real(-40, 120)});
    figures.AddBird(bird);
    bird.Add<BirdAI>();
  }
  scene.Find("Sun")->Add<LightImprove>();
}

void AddSounds(Scene& scene, const Assets& assets) {
  auto& audio = scene.The<AudioManager>();
  // A tie is a tuple of references, so assigning one to another copies sound by sound. A sound
  // left out of this list is not copied.
  const auto shared = [](auto& of) {
    return std::tie(of.battleMusic, of.ambientMusic, of.walkingSound, of.runningSound, of.crouchingSound,
                    of.workingSound, of.attackSound, of.hugeAttackSound, of.twoHandHit, of.twoHandHugeHit,
                    of.withoutWeaponHit, of.withoutWeaponHugeHit, of.blockSound, of.missSound,
                    of.archerySound, of.fireballSound, of.recoverSound, of.summonSound, of.fallSound);
  };
  shared(audio) = shared(assets.sounds);
  audio.backgroundMusicSource = scene.Find<AudioSource>(object_name::kMusic);

  for (const ObjectHandle& fire : scene.FindTagged(tag::kFire)) {
    AudioSource& crackle = fire->Add<AudioSource>(assets.sounds.fireCrackle);
    crackle.loop = true;
    crackle.maxDistance = 14;
    crackle.PlayWhenEnabled();
  }
}

}  // namespace valley
