#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace valley {

class Walker;

// The body of someone who is moved by setting their position, feet at the origin, with the footprint and
// height of the BoxCollider on the same object; a footprint longer than it is wide has rounded ends. Each
// step it retraces the move that was asked for: it slides along walls, takes steps and slopes, falls, and
// never tips over or ends up under the ground. A move longer than a stride is a teleport.
class WalkingBody final : public Component {
 public:
  float stepHeight = 0.45f;
  float steepestSlope = 48;  // degrees
  // What is on other layers is in the way too, but is never stood on and pushes only gently.
  LayerMask sceneryLayers{Layer::Default, Layer::IgnoreRays};
  // Gives way to those who walk into it. One who stands firm is moved by nothing but his own steps and the
  // scenery, and whoever walks into him goes through.
  bool yields = true;

  bool IsOnGround() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  NotCopied<std::shared_ptr<Walker>> walker_;  // while live
};

}  // namespace valley
