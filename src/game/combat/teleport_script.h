#pragma once

#include <string_view>

#include "engine/scene/script.h"

namespace valley {

// On the two doors of the crypt: a touch takes the player and his summons to the other side.
class TeleportScript final : public Script {
 public:
  static constexpr std::string_view kWayIn = "TPPointCrypt", kWayOut = "TPPointDungeon";

  void OnContactBegin(const Contact& contact) override;
};

}  // namespace valley
