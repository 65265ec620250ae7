/*
 * Builds two particle styles, a flame scaled by one size and a fixed chimney smoke.
 */
#include "art/effects/fire.h"

#include "art/kit/palette.h"

namespace valley::art {

// The constant parts keep even a tiny flame alive: size 0.06 still gives a rate of 25.8 and shows
// up to 34.2, where size 1 gives 54 and 100.
ParticleStyle FlameStyle(float size) {
  return {.rate = 24 + 30 * size,
          .life = 0.35f + 0.4f * size,
          .spawnBox = Vec3(0.2f, 0.04f, 0.2f) * size,
          .velocity = {0, 0.15f + 1.1f * size, 0},
          .scatter = 0.18f * size,
          .startSize = 0.04f + 0.42f * size,
          .endSize = 0.1f * size,
          .startColor = palette::kFlame.Shaded(1.25f),
          .endColor = Mix(palette::kEmber, palette::kRed, 0.2f).WithAlpha(0.35f),
          .glows = false,  // added light would turn lemon over grass and white against the sky
          .visibleUpTo = 30 + 70 * size};
}

// The puffs swell from 0.5 to 2.2 while fading to nothing, so they thin out instead of popping.
ParticleStyle ChimneySmokeStyle() {
  return {.rate = 1.6f,
          .life = 6,
          .velocity = {0, 0.8f, 0},
          .scatter = 0.1f,
          .acceleration = {-0.12f, 0, 0.03f},
          .startSize = 0.5f,
          .endSize = 2.2f,
          .startColor = palette::kMarble.WithAlpha(0.4f),
          .endColor = palette::kSnow.WithAlpha(0),
          .glows = false,
          .visibleUpTo = 160};
}

}  // namespace valley::art
