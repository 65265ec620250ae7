/*
 * Works out particles from a clock and a recorded path instead of keeping them. Step advances the
 * clock and notes where the emitter is; Particles then finds which numbered births are still alive
 * and computes each from its birth time, the waypoint there and random numbers seeded by its
 * number. The same particle therefore comes out the same in every picture. Disabling the emitter
 * forgets the history.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/render/moment.h"
#include "engine/scene/scene.h"

namespace valley {
namespace {

// The share of its life over which a particle fades in, so that it does not pop up.
constexpr float kFadeIn = 0.08f;

Vec3 InCube(Random& random) { return {random.Real(-1, 1), random.Real(-1, 1), random.Real(-1, 1)}; }

}  // namespace

std::vector<Particle> ParticleEmitter::Particles(float secondsAgo) const {
  std::vector<Particle> particles;
  if (style.rate <= 0 || style.life <= 0) return particles;
  const History& history = history_.value;
  const double now = history.age - secondsAgo;
  // A fire has always been burning, but a missile leaves no puff where it set out.
  const double earliest = history.hasMoved ? std::max(now - style.life, 0.0) : now - style.life;
  // Particle n is born at n / rate. At rate 20 and life 1, with now at 5.03, the loop runs from 81
  // to 100. Numbers are negative for births before the clock started.
  for (auto number = static_cast<int64_t>(std::ceil(earliest * style.rate)); number <= now * style.rate;
       ++number) {
    const double birth = number / double{style.rate};
    const Waypoint source = WaypointAt(style.carried ? now : birth);
    // The order of creation sets emitters apart, and the number sets their particles apart. The
    // draws below must keep their order, or every particle changes its course.
    Random random((CreationOrder() << 32) + static_cast<uint64_t>(number));
    const Vec3 start = source.position + source.rotation * (InCube(random) * style.spawnBox);
    const Vec3 velocity = source.rotation * style.velocity + Normalized(InCube(random)) * style.scatter;

    const auto age = static_cast<float>(now - birth);
    const float spent = age / style.life;
    Color color = Mix(style.startColor, style.endColor, spent);
    color.a *= std::min(spent / kFadeIn, 1.f);
    particles.push_back({start + (velocity + style.acceleration * (age / 2)) * age,
                         glm::mix(style.startSize, style.endSize, spent), color});
  }
  return particles;
}

void ParticleEmitter::Step(float seconds) {
  auto& [age, hasMoved, path] = history_.value;
  age += seconds;
  const Waypoint here{age, Position(), Object().Rotation()};
  // After a jump the path starts afresh, so that no particles are strung out across the gap.
  if (path.empty() || Distance(path.back().position, here.position) >= kTeleportDistance) {
    path = {here};
    return;
  }
  const auto isHere = [&](const Waypoint& waypoint) {
    return waypoint.position == here.position && waypoint.rotation == here.rotation;
  };
  // While the emitter rests, its one waypoint is renewed at each step. When it sets off, the
  // movement is thus spread over the last step and not over the whole rest.
  if (std::ranges::all_of(path, isHere)) {
    path = {here};
    return;
  }
  hasMoved = true;
  // The oldest waypoint goes once the second is also older than any birth that can be asked for.
  // The extra step in the limit covers Particles looking back by up to a frame.
  path.push_back(here);
  while (path.size() > 2 && path[1].age < age - seconds - style.life) path.erase(path.begin());
}

ParticleEmitter::Waypoint ParticleEmitter::WaypointAt(double age) const {
  const std::vector<Waypoint>& path = history_.value.path;
  if (path.empty()) return {age, Position(), Object().Rotation()};
  const auto next = std::ranges::upper_bound(path, age, {}, &Waypoint::age);
  if (next == path.begin()) return path.front();
  if (next == path.end()) return path.back();
  const Waypoint& last = *std::prev(next);
  // The search ensures last.age <= age < next->age, so the divisor is above zero. Ages outside the
  // path were answered above with its nearest end.
  const auto along = static_cast<float>((age - last.age) / (next->age - last.age));
  return {age, glm::mix(last.position, next->position, along), last.rotation};
}

void StepParticles(Scene& scene, float seconds) {
  scene.ForEach<ParticleEmitter>([&](ParticleEmitter& emitter) {
    if (emitter.IsLive()) emitter.Step(seconds);
  });
}

}  // namespace valley
