#pragma once

#include <vector>

#include "engine/scene/script.h"

namespace valley {

class CivilianAI;
class GuardAI;

// On a trigger volume under a character: keeps the list of the living of other sides who are inside it, and
// makes its owner fight or flee those who are enemies.
class FractionTrigger final : public Script {
 public:
  std::vector<ObjectHandle> objectsInRadius;  // their roots

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnFrame() override;
  // For a body: the volume goes too, or rays would meet it on the layer of corpses.
  void SwitchOff();

 private:
  float DistanceTo(const SceneObject& object) const { return Distance(Position(), object.Position()); }
  bool IsEnemy(const SceneObject& newcomer, int detection) const;
  bool IsMorePressing(const SceneObject& newcomer, const SceneObject& current) const;
  bool IsPlayerExposed() const;
  void React(GuardAI& warrior, SceneObject& newcomer);
  void React(CivilianAI& villager, SceneObject& newcomer);
  void Target(GuardAI& warrior, SceneObject& enemy);
  void Alarm(CivilianAI& villager, SceneObject& enemy);
};

}  // namespace valley
