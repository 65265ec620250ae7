#pragma once

#include <vector>

#include "engine/render/gpu_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/moment.h"
#include "engine/render/view.h"

namespace valley {

// Meshes are drawn stage by stage. Ground shadows go between the last two, under the figures that stand on
// them.
enum class Stage : uint8_t { InHand, World, Figures };

// A model at its place in the world: a piece of scenery, or a renderer for the length of one picture.
struct Drawable {
  Bounds bounds;
  const Model* model;
  Instance instance;
  Stage stage = Stage::World;
  bool castsShadow = true;
  float groundShadow = 0;
  const Animator* animator = nullptr;

  Vec3 Origin() const { return {instance.rows[0].w, instance.rows[1].w, instance.rows[2].w}; }
  // The origin, or for a figure the point below its trunk, which a fall may take far from there.
  Vec3 ShadowCenter() const;
};

// A drawable that a view takes in, at the level that its distance calls for.
struct Sighting {
  const Drawable* drawable;
  const MeshRef* mesh;
  float distance;
};

// Adds the drawable to the sightings unless it is out of view or beyond its last level.
void Sight(const Drawable& drawable, const View& view, std::vector<Sighting>& sightings);

// The scene's live mesh and figure renderers on the given layers.
std::vector<Drawable> GatherDrawables(const Scene& scene, const Moment& moment, LayerMask layers,
                                      GpuMeshes& meshes);

}  // namespace valley
