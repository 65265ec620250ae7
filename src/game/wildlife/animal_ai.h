#pragma once

#include <string>

#include "engine/scene/script.h"

namespace valley {

struct AnimalData;

// A rabbit: it runs from point to point of its meadow, away from whoever comes near.
class AnimalAI final : public Script {
 public:
  std::string ID;
  int hpCivilian = 10;
  int currentHP = 10;
  bool foundWay = false;  // it is on its way to a point
  int experience = 0;     // for killing it

  void OnCreate() override;
  void OnReady() override;
  void OnFrame() override;

 private:
  void Restore(const AnimalData& data, size_t row);
  void RunAwayFromPlayer();
  void ChooseWay();
  void Die();
  Routine DestroyDelay();
};

}  // namespace valley
