/*
 * Checks the number and the places of an emitter's particles at the start, along a moving source
 * and across a jump.
 */
#include "engine/render/particle_emitter.h"

#include "support/engine_test.h"

namespace valley {
namespace {

class ParticleTest : public EngineTest {
 protected:
  SceneObject& source = GetScene().Create("Source");
  ParticleEmitter& emitter = source.Add<ParticleEmitter>(
      ParticleStyle{.rate = 200, .life = 0.5f, .velocity = Vec3(0), .scatter = 0});
};

TEST_F(ParticleTest, AFireBurnsFromTheFirstFrame) {
  emitter.style.velocity = {0, 2, 0};
  RunFrames(1);
  const std::vector<Particle> particles = emitter.Particles();
  ASSERT_NEAR(particles.size(), 100, 1);
  EXPECT_THAT(particles.front().position, IsNear(Vec3(0, 1, 0), 0.02f));
}

TEST_F(ParticleTest, AMissileLeavesAnEvenTrailAndNoneAcrossATeleport) {
  for (int frame = 1; frame <= 60; ++frame) {
    source.SetPosition({frame, 0, 0});
    RunFrames(1);
  }
  const std::vector<Particle> trail = emitter.Particles();
  EXPECT_NEAR(trail.front().position.x, 30, 0.31f);
  // The source covers 60 units a second, so 200 particles a second lie 0.3 apart, several within
  // each frame's step.
  for (size_t i = 1; i < trail.size(); ++i)
    ASSERT_NEAR(trail[i].position.x - trail[i - 1].position.x, 0.3f, 0.01f);

  source.SetPosition({500, 0, 0});
  RunFrames(1);
  for (const Particle& particle : emitter.Particles()) ASSERT_EQ(particle.position.x, 500);
}

}  // namespace
}  // namespace valley
