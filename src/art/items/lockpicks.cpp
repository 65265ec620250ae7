/*
 * Builds two lockpicks out of wire: a single bent length with a cord binding, and a ring carrying
 * three handled picks that differ in the path of their tips.
 */
#include "art/items/lockpicks.h"

#include "art/items/skin.h"
#include "art/kit/palette.h"

namespace valley::art {

using namespace palette;

// A length of bent wire.
MeshRef OneOffLockpickMesh() {
  constexpr Color kWire = Mix(kSteel, kRust, 0.4f);
  constexpr float kGauge = 0.007f;
  MeshBuilder b;
  Hoop(b, 0.024f, kGauge, 7, kWire);
  Wire(b,
       {{0, 0.022f, 0},
        {0, 0.15f, 0},
        {0.014f, 0.168f, 0},
        {0, 0.186f, 0},
        {0.004f, 0.2f, 0},
        {0.03f, 0.208f, 0}},
       {kGauge, 0.8f * kGauge}, kWire);
  b.Rod(kUp * 0.032f, kUp * 0.075f, Vec2(0.011f), 6, kRope);
  return b.Finish();
}

// A hook, a rake and a diamond on a ring.
MeshRef ProfessionalLockpickMesh() {
  const std::vector<Vec3> tips[] = {
      {{0, 0.19f, 0}, {0.008f, 0.208f, 0}, {0.028f, 0.214f, 0}},
      {{0, 0.17f, 0}, {0.012f, 0.185f, 0}, {-0.004f, 0.2f, 0}, {0.012f, 0.215f, 0}, {0, 0.23f, 0}},
      {{0, 0.18f, 0}, {-0.018f, 0.197f, 0}, {0, 0.214f, 0}}};
  MeshBuilder b;
  Hoop(b, 0.032f, 0.007f, 8, kGold);
  float fan = -24;
  for (std::vector<Vec3> shaft : tips) {
    // Each shaft starts at height 0.1, inside a handle that ends at 0.116, so no gap shows. The
    // loop takes its path by value, leaving `tips` as it was, and fans the picks out at -24, 0 and
    // 24 degrees.
    shaft.insert(shaft.begin(), kUp * 0.1f);
    b.Group([&] {
       Skin(b,
            {{0.006f, 0.028f, kGold}, {0.012f, 0.055f, kRed}, {0.014f, 0.1f, kGold}, {0.009f, 0.116f, kGold}},
            {.sides = 6, .depth = 0.7f});
       Wire(b, shaft, Vec2(0.0065f), kSteel);
     }).Turn({0, 0, fan});
    fan += 24;
  }
  return b.Finish();
}

}  // namespace valley::art
