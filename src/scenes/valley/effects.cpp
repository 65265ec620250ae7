/*
 * Builds a magic effect as a child object: one spinning mesh per body, with the particle emitters
 * and a flickering point light on the holder itself.
 */
#include "scenes/valley/effects.h"

#include "engine/render/light.h"
#include "engine/scene/script.h"

namespace valley {
namespace {

class Spinner final : public Script {
 public:
  explicit Spinner(Vec3 spin) : spin_(spin) {}

  void OnFrame() override {
    // The spin's direction is the axis and its length the speed: {0, 3, 0} over a frame of 0.02 s
    // turns 0.06 about y. Renormalizing keeps rounding errors from building up over many frames.
    const Quat step = AroundAxis(Normalized(spin_), glm::length(spin_) * GetTime().Delta());
    Object().SetLocalRotation(glm::normalize(step * Object().LocalRotation()));
  }

 private:
  Vec3 spin_;
};

}  // namespace

SceneObject& AddEffect(SceneObject& object, std::string name, const art::Effect& effect, Material material) {
  SceneObject& holder = object.CreateChild(std::move(name));
  material.castsShadow = false;
  for (const art::Effect::Body& body : effect.bodies) {
    SceneObject& child = holder.CreateChild("Body");
    child.Add<MeshRenderer>(body.mesh, material);
    child.Add<Spinner>(body.spin);
  }
  for (const ParticleStyle& style : effect.particles) holder.Add<ParticleEmitter>(style);
  auto& light = holder.Add<PointLight>();
  light.color = effect.lightColor;
  light.range = effect.lightRange;
  light.flicker = effect.lightFlicker;
  return holder;
}

}  // namespace valley
