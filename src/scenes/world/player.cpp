#include "engine/audio/audio_source.h"
#include "engine/physics/walking_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/decline_animation_script.h"
#include "game/dialogue/dialogue.h"
#include "game/items/hand_weapon_script.h"
#include "game/player/camera_movement.h"
#include "game/player/player_controller.h"
#include "game/player/player_notices.h"
#include "names/layers.h"
#include "names/objects.h"
#include "names/tags.h"
#include "scenes/valley/hands.h"
#include "scenes/world/world.h"

namespace valley {
namespace {

// The body reaches forward under the eye, and a little past it: so the eye keeps out of walls and people by
// more than the corners of the near plane stand off from it, whichever way the body turns.
constexpr float kWidth = 0.6f, kBehindFeet = 0.3f;
constexpr float kBeforeFeet = CameraMovement::kStandingPlace.z + 0.14f;

SceneObject& AddCamera(SceneObject& player) {
  SceneObject& camera = player.CreateChild("Main Camera");
  camera.SetLocal({CameraMovement::kStandingPlace, Yaw(CameraMovement::kYaw)});
  camera.Add<Camera>();
  camera.Add<AudioListener>();
  camera.Add<CameraMovement>();
  return camera;
}

}  // namespace

void AddPlayer(Scene& scene) {
  const Transform start = scene.Find("Start")->World();
  SceneObject& object = scene.Create(std::string(object_name::kPlayer), start.position, start.rotation);
  object.SetTag(tag::kPlayer);
  object.SetLayer(layer::kPlayer);
  object.Add<BoxCollider>(Vec3(kWidth, 1.76f, kBehindFeet + kBeforeFeet),
                          Vec3(0, 0.95f, (kBeforeFeet - kBehindFeet) / 2));
  object.Add<WalkingBody>();
  object.Add<AudioSource>().positional = false;
  object.Add<Dialogue>().personName = object_name::kPlayer;
  object.Add<JoystickControl>();
  object.Add<DeclineAnimationScript>();

  SceneObject& camera = AddCamera(object);
  object.Add<PlayerController>().main = camera.Get<Camera>();
  object.Add<PlayerNotices>();
  const Hands& hands = AddHands(object, camera);
  object.FindDescendant("PlayerWeapon")->Add<HandWeaponScript>().leftHand = hands.leftHand;
  // It is worn where the eye is, so it is never drawn.
  camera.CreateChild(std::string(object_name::kPlayerHelmet)).Add<MeshRenderer>().SetEnabled(false);

  object.CreateChild(std::string(object_name::kExtraPlayerSounds)).Add<AudioSource>().positional = false;
  AudioSource& music = object.CreateChild(std::string(object_name::kMusic)).Add<AudioSource>();
  music.positional = false;
  music.group = AudioGroup::Music;
}

void SetUpLayers(Scene& scene) {
  using namespace layer;
  Physics& physics = scene.GetPhysics();
  physics.HideTriggersFromRays({kTriggerFraction});
  // A faction trigger is after characters only.
  for (const Layer other : {kDefault, kIgnoreRays, kItem, kSelfIgnore, kAnimal})
    physics.IgnoreLayers(kTriggerFraction, other);
  // Nobody trips over what is lying about.
  for (const Layer underfoot : {kItem, kAnimal, kCorpse, kSelfIgnore})
    physics.IgnoreLayers(kPlayer, underfoot);
}

}  // namespace valley
