#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/walking_body.h"
#include "engine/scene/script.h"

#include "bench/goals.h"

namespace valley {
namespace {

constexpr float kStep = 1.f / kFramesPerSecond;

// Hills 800 units across, strewn with boxes and trunks.
struct Countryside {
  explicit Countryside(int colliders) {
    for (int row = 0; row < field->rows; ++row) {
      for (int column = 0; column < field->columns; ++column)
        field->heights.push_back(8 * std::sin(column * 0.05f) * std::cos(row * 0.04f));
    }
    scene.Create("Ground").Add<HeightFieldCollider>(field);
    for (int i = 0; i < colliders; ++i) {
      SceneObject& object = scene.Create("Scenery", OnGround(Around({}, 390)), Yaw(random.Real(0.f, 360.f)));
      if (i % 2) {
        object.Add<BoxCollider>(Vec3(3, 4, 1));
      } else {
        object.Add<CapsuleCollider>(0.4f, 10);
      }
    }
  }

  Vec2 Around(Vec2 center, float reach) {
    return center + Vec2{random.Real(-reach, reach), random.Real(-reach, reach)};
  }
  Vec3 OnGround(Vec2 spot) const { return {spot.x, field->HeightAt(spot), spot.y}; }

  Engine engine;
  Scene& scene = engine.GetScene();
  Random random{7};
  std::shared_ptr<HeightField> field = std::make_shared<HeightField>(HeightField{{-400, -400}, 2, 401, 401});
};

// The rays skim the hilltops from one side of the map to the other.
void LongRayAmong3000(benchmark::State& state) {
  Countryside land(3000);
  std::vector<Ray> rays;
  for (int i = 0; i < 256; ++i) {
    const Vec2 from = land.Around({-370, -370}, 25), to = land.Around({300, 300}, 90);
    rays.push_back({{from.x, 8.5f, from.y}, {to.x - from.x, -1, to.y - from.y}});
  }
  size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(land.scene.GetPhysics().Raycast(rays[next++ % rays.size()]));
}
BENCHMARK(LongRayAmong3000)->Unit(benchmark::kMicrosecond);

struct Idler final : Script {};

SceneObject& AddCharacter(Scene& scene, Layer side, Layer senses, bool withShield) {
  SceneObject& character = scene.Create("Character");
  character.SetLayer(side);
  character.Add<BoxCollider>(Vec3(0.6f, 1.8f, 0.6f), kUp * 0.9f);
  character.Add<Idler>();
  if (withShield) character.CreateChild("Shield").Add<BoxCollider>(Vec3(0.5f, 0.7f, 0.1f), Vec3(0, 1, 0.4f));
  SceneObject& surroundings = character.CreateChild("Surroundings");
  surroundings.SetLayer(senses);
  surroundings.Add<SphereCollider>(12).SetTrigger(true);
  surroundings.Add<Idler>();
  return character;
}

// With 80 characters in five camps all on the move, a walker and 100 things at rest.
void PhysicsStepOfACrowd(benchmark::State& state) {
  constexpr Layer kSenses{14};
  Countryside land(5000);
  Physics& physics = land.scene.GetPhysics();
  physics.IgnoreLayers(kSenses, Layer::Default);
  std::vector<std::pair<SceneObject*, Vec2>> movers;
  for (int i = 0; i < 80; ++i) {
    const Layer side{static_cast<uint8_t>(22 + i % 5)};
    movers.emplace_back(&AddCharacter(land.scene, side, kSenses, i % 3 == 0),
                        land.Around({i % 5 * 70, 0}, 12));
  }
  SceneObject& walker = land.scene.Create("Walker");
  walker.Add<BoxCollider>(Vec3(0.6f, 1.76f, 0.6f), kUp * 0.95f);
  walker.Add<WalkingBody>();
  movers.emplace_back(&walker, Vec2(0));
  for (int i = 0; i < 100; ++i) {
    SceneObject& item = land.scene.Create("Item", land.OnGround(land.Around({}, 200)) + kUp);
    item.Add<BoxCollider>(Vec3(0.2f));
    item.Add<RigidBody>();
  }

  float seconds = 0;
  const auto step = [&] {
    seconds = std::fmod(seconds + kStep, glm::radians(360.f));
    float phase = seconds;
    for (const auto& [object, home] : movers) {
      phase += 1;
      object->SetPosition(land.OnGround(home + Vec2(std::cos(phase), std::sin(phase)) * 3.f));
    }
    physics.Step(kStep);
  };
  for (int i = 0; i < 6 * kFramesPerSecond; ++i) step();
  for (auto _ : state) step();
}
BENCHMARK(PhysicsStepOfACrowd)->Unit(benchmark::kMicrosecond);

const bool kGoals = AddGoals({
    {{"LongRayAmong3000"}, Bound::AtMost, 15},
    {{"PhysicsStepOfACrowd"}, Bound::AtMost, 150},
});

}  // namespace
}  // namespace valley
