/*
 * Collects the light of one picture. The atmosphere comes first, because it decides whether a sun
 * counts and narrows the view that the lamps are then tested against. The order of the lamps must
 * not change once a LampSet has been made, since its bits stand for their positions.
 */
#include "engine/render/lighting.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"

namespace valley {
namespace {

// A lamp fades out between these distances from the edge of its light, at Medium quality.
constexpr float kLampFadeStart = 40;
constexpr float kLampFadeEnd = 60;
// Eyes that are used to the sun make less of a flame.
constexpr float kLampShareByDay = 0.5f;

// A region around the camera beats the open air, and the first live one found of each kind wins.
// Only underground regions touch the view: the chosen one confines it, and those that the camera
// is outside of are sealed. Without a match the default air is returned.
Atmosphere AirAround(const Scene& scene, View& view) {
  const Atmosphere* open = nullptr;
  const Atmosphere* local = nullptr;
  scene.ForEach<Atmosphere>([&](const Atmosphere& air) {
    if (!air.IsLive()) return;
    if (air.region.IsEmpty()) {
      if (!open) open = &air;
    } else if (DistanceTo(air.region, view.eye.position) == 0) {
      if (!local) local = &air;
    } else if (air.underground) {
      view.sealed.push_back(air.region);
    }
  });
  if (local && local->underground) view.within = local->region;
  const Atmosphere* chosen = local ? local : open;
  return chosen ? *chosen : Atmosphere();
}

// From 0 to 1. The three waves never fall into step, and every flame has a phase of its own.
float Waver(double seconds, uint64_t flame) {
  const double t = seconds + static_cast<double>(flame % 1000) * 1.618;
  // The amplitudes add up to 0.5, which keeps the swing around 0.5 within 0 to 1.
  return static_cast<float>(0.5 + 0.22 * std::sin(t * 7.1) + 0.17 * std::sin(t * 12.7) +
                            0.11 * std::sin(t * 23.3));
}

std::vector<Lighting::Lamp> LampsInView(const Scene& scene, const Moment& moment, const View& view) {
  std::vector<Lighting::Lamp> lamps;
  scene.ForEach<PointLight>([&](const PointLight& light) {
    if (!light.IsLive() || light.range <= 0) return;
    const Vec3 position = moment.PlaceOf(light.Object()).position;
    const Bounds reach = BoundsAround(position, light.range);
    // Halfway through the fade, at a distance of 50, a lamp keeps half its light.
    const float fade = 1 - glm::smoothstep(kLampFadeStart, kLampFadeEnd, view.LevelDistance(reach));
    if (fade <= 0 || !view.Sees(reach)) return;
    const float steadiness = 1 - light.flicker * Waver(moment.Now(), light.CreationOrder());
    lamps.push_back({position, light.range, Rgb(light.color) * fade * steadiness});
  });
  std::ranges::sort(lamps, {}, [&](const auto& lamp) { return Distance(lamp.position, view.eye.position); });
  // The sort comes first so that the farthest lamps are dropped; a LampSet has only 32 bits.
  if (lamps.size() > kMostLamps) lamps.resize(kMostLamps);
  return lamps;
}

}  // namespace

LampSet Lighting::LampsReaching(const Bounds& bounds) const {
  LampSet set = 0;
  for (size_t i = 0; i < lamps.size(); ++i) {
    // With lamps 0 and 2 in reach, the set is binary 101.
    if (DistanceTo(bounds, lamps[i].position) < lamps[i].range) set |= LampSet{1} << i;
  }
  return set;
}

float Lighting::HazeAt(float distance) const {
  const float depth = std::max(distance - air.hazeStart, 0.f);
  // With the default start of 30 and halfway of 420 the haze depth is 390: at 420 the share is 390
  // / 780, a half, and at 810 it is 780 / 1170, two thirds.
  return depth / (depth + HazeDepth());
}

// The lower limit keeps HazeAt from dividing by zero when both distances are equal.
float Lighting::HazeDepth() const { return std::max(air.hazeHalfway - air.hazeStart, 0.01f); }

Lighting GatherLighting(const Scene& scene, const Moment& moment, View& view) {
  Lighting lighting{.air = AirAround(scene, view)};
  scene.ForEach<SunLight>([&](const SunLight& sun) {
    if (!sun.IsLive() || lighting.hasSun || lighting.air.underground) return;
    lighting.hasSun = true;
    lighting.toSun = -sun.Object().Forward();
    lighting.sunColor = Rgb(sun.color);
    lighting.shadowBias = sun.shadowBias;
  });
  lighting.lamps = LampsInView(scene, moment, view);
  if (lighting.hasSun) {
    for (Lighting::Lamp& lamp : lighting.lamps) lamp.color *= kLampShareByDay;
  }
  return lighting;
}

}  // namespace valley
