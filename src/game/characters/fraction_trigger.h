#pragma once

#include "engine/scene/script.h"

namespace valley {

// On a trigger volume under a character: keeps the list of the living of other sides who are inside it.
class FractionTrigger final : public Script {
 public:
  std::vector<ObjectHandle> objectsInRadius;  // their roots

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnFrame() override;
};

}  // namespace valley
