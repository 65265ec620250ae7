#pragma once

#include "engine/scene/script.h"

namespace valley {

// On every character, the player included: stuns it, and in the end takes its body away.
class DeclineAnimationScript final : public Script {
 public:
  bool canDissapear = false;  // the body goes as soon as the player is far from it

  void OnFrame() override;
  void OnClipEvent(ClipEvent event) override;

  // The character's brain rests until the clip is over.
  void StunAnimation();
  void DeclineStunAfterAnimationEnd();
  // To be started at a death.
  Routine DestroyDelay();
};

}  // namespace valley
