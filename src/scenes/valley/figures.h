#pragma once

#include <map>
#include <optional>

#include "art/figures/bearing.h"
#include "art/figures/wildlife.h"

namespace valley {

class SceneObject;

// Gives scene objects their bodies. The figures of one maker share their rigs, which outlive it.
class FigureMaker {
 public:
  // Adds an Animator, a FigureRenderer and, by the look's way of fighting, the children that the rules look
  // for by name (names/objects.h). They take the layer that `root` has now, but for the shield, which its
  // bearer's own rays must pass.
  void AddPerson(SceneObject& root, const art::Look& look);
  void AddRabbit(SceneObject& root);
  void AddBird(SceneObject& root);

 private:
  std::map<art::figures::Bearing, RigRef> rigs_;
  std::optional<art::Creature> rabbit_, bird_;
};

// Each seed gives another shape. It floats level however `root` is turned.
void AddCloud(SceneObject& root, uint64_t seed);

}  // namespace valley
