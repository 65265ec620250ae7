#pragma once

#include <utility>
#include <vector>

#include "engine/base/mesh.h"
#include "engine/scene/component.h"

namespace valley {

struct Material {
  Color tint = kWhite;
  bool castsShadow = true;
  bool hazy = true;        // false for what is too far for haze to make sense of, such as clouds
  bool inHand = false;     // drawn in front of the world, so that arms never sink into a wall
  float groundShadow = 0;  // radius of the soft shadow on the ground under the object
};

// A mesh at its levels of detail, nearest first. Distances are from the camera to the box around the mesh.
// Beyond the last level nothing is drawn.
struct Model {
  struct Level {
    MeshRef mesh;
    float upTo = kInfinity;  // distance at Medium quality; Low draws less far and High further
  };

  std::vector<Level> levels;

  Model() = default;
  Model(MeshRef mesh, float upTo = kInfinity) {
    if (mesh) levels.push_back({std::move(mesh), upTo});
  }
  Model(std::initializer_list<Level> nearestFirst) : levels(nearestFirst) {}

  MeshRef Finest() const { return levels.empty() ? nullptr : levels.front().mesh; }
};

// Shows a model at its object, for things that move, change or vanish. Disabled, it is hidden.
class MeshRenderer final : public Component {
 public:
  explicit MeshRenderer(Model shown = {}, Material look = {}) : model(std::move(shown)), material(look) {}

  Model model;
  Material material;
  Mat4 modelToObject{1};
  bool atParent = false;  // shows the model at the parent instead, whatever the object's own place and scale

  SceneObject& ShownAt() const { return atParent && Object().Parent() ? *Object().Parent() : Object(); }
};

// Shows a jointed model at its object, in the pose of the Animator found upward.
class FigureRenderer final : public Component {
 public:
  explicit FigureRenderer(Model shown, Material look = {}) : model(std::move(shown)), material(look) {}

  Model model;
  Material material;
};

}  // namespace valley
