/*
 * Gives scene objects a rig, a model and, for people, the child objects that hold gear. AddPerson
 * derives a Bearing from the look, takes or makes the rig for it, and then adds a weapon, arrow,
 * shield, ray start or staff children as the figure calls for them. Rabbits and birds are made on
 * first use and shared by later calls on the same maker. Clouds get a mesh and a script that keeps
 * them level.
 */
#include "scenes/valley/figures.h"

#include "art/figures/figure.h"
#include "art/figures/gear.h"
#include "art/figures/moves.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/script.h"
#include "names/layers.h"
#include "names/objects.h"
#include "names/tags.h"

namespace valley {
namespace {

using namespace art::figures;

constexpr float kPersonShadow = 0.5f, kRabbitShadow = 0.26f;
constexpr float kRayStartHeight = 1.5f;

// Clouds are made at any angle. This shows one level all the same, and takes its size from its tilt, so that
// the copies of one template differ.
class LevelCloud final : public Script {
  void OnFrame() override {
    constexpr float kSmallest = 0.7f, kLargest = 1.25f;
    const Vec3 angles = Object().Euler();
    // Undoes the object's whole rotation and puts back its turn about the vertical, so that
    // rotation * level = Yaw(angles.y). The object's own angles are not touched, which keeps the
    // size below steady from frame to frame.
    const Quat level = glm::conjugate(Object().Rotation()) * Yaw(angles.y);
    // A tilt of 0 gives 0.7, 180 gives 0.975, and values near 360 approach 1.25.
    const Vec3 size(glm::mix(kSmallest, kLargest, angles.z / 360));
    Object().Get<MeshRenderer>()->modelToObject = Transform{Vec3(0), level, size}.Matrix();
  }
};

SceneObject& AddSocket(SceneObject& root, std::string name, int joint) {
  SceneObject& socket = root.CreateChild(std::move(name));
  socket.Add<JointSocket>(HumanSkeleton()[joint].name);
  return socket;
}

void AddShield(SceneObject& root, const Model& model) {
  SceneObject& shield = AddSocket(root, std::string(object_name::kShield), kLeftGrip);
  shield.SetLayer(layer::kSelfIgnore);
  shield.Add<MeshRenderer>(model);
  shield.Add<BoxCollider>(kShieldSize, kShieldCenter);
}

void AddRayStart(SceneObject& root) {
  SceneObject& start = root.CreateChild(std::string(object_name::kRayStart));
  start.SetTag(tag::kRayStart);
  start.SetLocalPosition(kUp * kRayStartHeight);
}

void AddCreature(SceneObject& root, const art::Creature& creature, Material material) {
  root.Add<Animator>(creature.rig);
  root.Add<FigureRenderer>(creature.model, material);
}

}  // namespace

void FigureMaker::AddPerson(SceneObject& root, const art::Look& look) {
  const Bearing bearing = BearingOf(look);
  // A new bearing gets an empty entry here, which the next line fills; people of equal bearing
  // then share the rig.
  RigRef& rig = rigs_[bearing];
  if (!rig) rig = MakeHumanRig(bearing);
  const art::Figure figure = art::MakeFigure(look);
  AddCreature(root, {figure.body, rig}, {.groundShadow = kPersonShadow});

  // A model without a finest mesh means the look has no such gear, and then no child is made.
  if (figure.weapon.Finest()) {
    SceneObject& weapon = AddSocket(root, std::string(object_name::kWeapon), WeaponJoint(bearing.carry));
    // The weapon of someone who sheathes it exists from the start but is not drawn, so it can be
    // shown later without building anything.
    weapon.Add<MeshRenderer>(figure.weapon).SetEnabled(!bearing.sheathes);
  }
  if (figure.arrow.Finest())
    AddSocket(root, std::string(object_name::kArrow), kArrow)
        .Add<MeshRenderer>(figure.arrow)
        .SetEnabled(false);
  if (figure.shield.Finest()) AddShield(root, figure.shield);
  if (bearing.Ranged() || look.role == art::Role::Spirit) AddRayStart(root);
  if (bearing.carry == Carry::Staff) {
    AddSocket(root, std::string(object_name::kSpawnFinger), kLeftGrip);
    root.CreateChild(std::string(object_name::kExtraSoundsMage)).Add<AudioSource>();
  }
}

void FigureMaker::AddRabbit(SceneObject& root) {
  if (!rabbit_) rabbit_ = art::MakeRabbit();
  AddCreature(root, *rabbit_, {.groundShadow = kRabbitShadow});
}

void FigureMaker::AddBird(SceneObject& root) {
  if (!bird_) bird_ = art::MakeBird();
  AddCreature(root, *bird_, {.castsShadow = false});
}

void AddCloud(SceneObject& root, uint64_t seed) {
  root.Add<MeshRenderer>(art::MakeCloud(seed), Material{.castsShadow = false, .hazy = false});
  root.Add<LevelCloud>();
}

}  // namespace valley
