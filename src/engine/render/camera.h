#pragma once

#include "engine/scene/component.h"

namespace valley {

// Looks along its object's forward direction. The scene is drawn through its first live camera.
class Camera final : public Component {
 public:
  float fieldOfView = 60;  // degrees, from bottom to top
  float nearPlane = 0.08f;
  float farPlane = 1500;
  LayerMask layers = LayerMask::All();

  // Through the middle of the picture.
  Ray CenterRay() const { return {Position(), Object().Forward()}; }
};

}  // namespace valley
