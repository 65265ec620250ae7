#pragma once

#include "engine/render/light.h"
#include "engine/scene/script.h"

namespace valley {

// Turns each of its object's children about the vertical.
class Rotator final : public Script {
 public:
  std::vector<ObjectHandle> weapons;
  float rotateSpeed = 100;  // degrees a second

  void OnReady() override { weapons = Object().Children(); }
  void OnFrame() override {
    for (const ObjectHandle& weapon : weapons)
      weapon->SetRotation(glm::normalize(Yaw(rotateSpeed * GetTime().Delta()) * weapon->Rotation()));
  }
};

// Holds the shadow bias of the light on its object.
class LightImprove final : public Script {
 public:
  float setBias = -1;

  void OnFrame() override { Get<SunLight>()->shadowBias = setBias; }
};

}  // namespace valley
