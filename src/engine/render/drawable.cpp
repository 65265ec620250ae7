/*
 * Turns the scene's live renderers into Drawables for one picture, then picks the mesh level at
 * which a view sees each of them. Sightings point into the drawables they were made from, so that
 * vector must neither grow nor go away while they are in use.
 */
#include "engine/render/drawable.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"

namespace valley {
namespace {

// A pose takes a figure's limbs at most this many times as far from its origin as they are at rest.
constexpr float kPoseReach = 1.25f;

// The longest reach on each axis makes a corner whose distance from the origin bounds the rest
// shape in every direction. At rest from (-1, 0, -1) to (1, 2, 1) the corner is (1, 2, 1), its
// length about 2.45 and the reach about 3.06.
Bounds InAnyPose(const Bounds& atRest) {
  return BoundsAround(Vec3(0), kPoseReach * glm::length(glm::max(-atRest.min, atRest.max)));
}

Stage StageOf(const Material& material) {
  if (material.inHand) return Stage::InHand;
  return material.groundShadow > 0 ? Stage::Figures : Stage::World;
}

Drawable Place(const Model& model, const Material& material, const Bounds& bounds, const Mat4& toWorld) {
  return {.bounds = bounds.Transformed(toWorld),
          .model = &model,
          .instance = Instance(toWorld, material.tint, material.hazy),
          .stage = StageOf(material),
          .castsShadow = material.castsShadow && !material.inHand,
          .groundShadow = material.groundShadow};
}

}  // namespace

Vec3 Drawable::ShadowCenter() const {
  if (!animator) return Origin();
  const Vec3 trunk = animator->RootPosition();
  // The point under the trunk is taken at height 0 in the figure's own space, and the rows carry
  // it into the world.
  const Vec4 below{trunk.x, 0, trunk.z, 1};
  return {glm::dot(instance.rows[0], below), glm::dot(instance.rows[1], below),
          glm::dot(instance.rows[2], below)};
}

void Sight(const Drawable& drawable, const View& view, std::vector<Sighting>& sightings) {
  if (drawable.stage != Stage::InHand && !view.Sees(drawable.bounds)) return;
  const float distance = view.LevelDistance(drawable.bounds);
  // Levels must be ordered by rising `upTo`: the first that reaches the distance decides, and if
  // it has no mesh nothing is drawn.
  for (const Model::Level& level : drawable.model->levels) {
    if (distance > level.upTo) continue;
    if (level.mesh) sightings.push_back({&drawable, &level.mesh, distance});
    return;
  }
}

std::vector<Drawable> GatherDrawables(const Scene& scene, const Moment& moment, LayerMask layers,
                                      GpuMeshes& meshes) {
  // Empty when there is nothing to show.
  const auto shownBounds = [&](const auto& renderer) {
    if (!renderer.IsLive() || !layers.Has(renderer.Object().GetLayer())) return Bounds();
    const MeshRef mesh = renderer.model.Finest();
    return mesh ? meshes.Get(mesh).GetBounds() : Bounds();
  };

  std::vector<Drawable> drawables;
  scene.ForEach<MeshRenderer>([&](const MeshRenderer& renderer) {
    const Bounds bounds = shownBounds(renderer);
    if (bounds.IsEmpty()) return;
    const Mat4 toWorld = moment.PlaceOf(renderer.ShownAt()).Matrix() * renderer.modelToObject;
    drawables.push_back(Place(renderer.model, renderer.material, bounds, toWorld));
  });
  scene.ForEach<FigureRenderer>([&](const FigureRenderer& renderer) {
    const Bounds bounds = shownBounds(renderer);
    if (bounds.IsEmpty()) return;
    const Animator* animator = renderer.FindUpward<Animator>().Get();
    const Mat4 toWorld = moment.PlaceOf(renderer.Object()).Matrix();
    // The box is grown before it is transformed, since the reach is measured from the figure's own
    // origin.
    drawables.push_back(Place(renderer.model, renderer.material, InAnyPose(bounds), toWorld));
    drawables.back().animator = animator;
  });
  return drawables;
}

}  // namespace valley
