#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace valley {

// Shines along its object's forward direction. At High quality it casts shadows.
class SunLight final : public Component {
 public:
  Color color{0.72f, 0.64f, 0.5f};
  float shadowBias = 0;  // in shadow texels, beyond what the renderer needs; below 0 pulls shadows closer
};

class PointLight final : public Component {
 public:
  Color color{1, 0.7f, 0.35f};
  float range = 8;
  float flicker = 0;  // 0 to 1
};

// The sky and the light and haze that come from it. The first live atmosphere without a region is the open
// air; one with a region takes over while the camera is inside it.
class Atmosphere final : public Component {
 public:
  Bounds region;
  bool underground = false;  // no sky and no sun, and nothing outside the region is drawn
  Color zenith = Color::Hex(0x4f8fd6);
  Color horizon = Color::Hex(0xcfe0e8);    // also the colour of the haze
  Color skyLight{0.56f, 0.6f, 0.7f};       // on faces that look up
  Color groundLight{0.44f, 0.41f, 0.37f};  // on faces that look down
  float hazeStart = 30;
  float hazeHalfway = 420;  // the distance at which things are half haze
};

}  // namespace valley
