#pragma once

#include "engine/scene/script.h"
#include "engine/ui/slider.h"
#include "game/player/player_controller.h"

namespace valley {

// Shows one of the player's stats on the slider of its object.
template <int PlayerStats::*Current, int PlayerStats::*Maximum>
class StatBar final : public Script {
 public:
  // The bar is full until it is next refreshed.
  void SetMaxValue() {
    Slider& slider = *Get<Slider>();
    slider.SetMax(The<PlayerController>().*Maximum);
    slider.SetValue(slider.Max());
  }
  void Refresh() { Get<Slider>()->SetValue(The<PlayerController>().*Current); }
};

using HealthBar = StatBar<&PlayerStats::currentHealth, &PlayerStats::hpPlayer>;
using ManaBar = StatBar<&PlayerStats::currentMana, &PlayerStats::manaPlayer>;
using StaminaBar = StatBar<&PlayerStats::currentStamina, &PlayerStats::staminaPlayer>;

}  // namespace valley
