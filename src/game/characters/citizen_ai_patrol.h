#pragma once

#include <vector>

#include "engine/scene/script.h"

namespace valley {

// Walks a warrior or a villager to and fro along its waypoints, with a rest at each.
class CitizenAIPatrol final : public Script {
 public:
  int indexPoint = 0;  // of the waypoint that the next walk goes to
  int delta = 1;
  std::vector<ObjectHandle> walkingPoints;
  bool cameDestination = false;  // a walk is under way

  void OnReady() override;
  void OnFrame() override;

  // Rests, and then sets out for the next waypoint.
  Routine PatrolAI();
  // For as long as its owner has other things to do.
  void Suspend();
  void Resume();

 private:
  void Walk();
  void Arrive();
  void ComplainOfBumps();
};

}  // namespace valley
