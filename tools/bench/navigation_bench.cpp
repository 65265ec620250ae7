/*
 * Times the navigation: baking the mesh of a valley-sized ground, finding one path across it, and
 * whole engine frames with 100 agents that move, chase or rest. Each benchmark builds a Landscape
 * of its own, and those that need paths or agents bake the mesh before the timed loop. Goals bound
 * the bake and both spreads of moving agents.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"

#include "bench/goals.h"

namespace valley {
namespace {

// Rolling ground as large as the valley, with as many trees, rocks and walls.
class Landscape {
 public:
  // The grid has 211 by 221 points 2 apart, so it reaches from -210 to 210 in x and from -220 to
  // 220 in z. The heights must be filled in before the trees and walls are placed, because
  // AnyPlace reads them.
  Landscape() {
    *ground_ = {{-210, -220}, 2, 211, 221, std::vector<float>(211 * 221)};
    for (int row = 0; row < ground_->rows; ++row) {
      for (int column = 0; column < ground_->columns; ++column) {
        ground_->At(column, row) =
            4 * std::sin(column * 0.11f) * std::cos(row * 0.09f) + random_.Real(0.f, 0.25f);
      }
    }
    Scene& scene = engine.GetScene();
    scene.Create("Ground").Add<HeightFieldCollider>(ground_);
    for (int i = 0; i < 4000; ++i)
      scene.Create("Tree", AnyPlace()).Add<CapsuleCollider>(random_.Real(0.2f, 0.6f), 9.f);
    for (int i = 0; i < 1000; ++i) {
      const Vec3 size{random_.Real(1.f, 7.f), random_.Real(1.f, 8.f), random_.Real(0.3f, 3.f)};
      scene.Create("Wall", AnyPlace(), Yaw(i * 37.f)).Add<BoxCollider>(size);
    }
  }

  Vec3 At(Vec2 place) const { return {place.x, ground_->HeightAt(place), place.y}; }
  // The default range of 205 stays inside the nearest edge of the ground, at 210. The braces fix
  // the order of the two draws, x before z.
  Vec3 AnyPlace(float range = 205) { return At({random_.Real(-range, range), random_.Real(-range, range)}); }
  Navigation& GetNavigation() { return engine.GetScene().GetNavigation(); }

  // Bakes first, so the agents enter a scene that already has its mesh. The pointers are to
  // components of the scene, and are of use only while the Landscape lives.
  std::vector<NavAgent*> BakeAndAddAgents(float range) {
    GetNavigation().Bake();
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 100; ++i)
      agents.push_back(&engine.GetScene().Create("Agent", AnyPlace(range)).Add<NavAgent>());
    return agents;
  }

  Engine engine;

 private:
  Random random_{7};
  std::shared_ptr<HeightField> ground_ = std::make_shared<HeightField>();
};

void BakeValleySizedMesh(benchmark::State& state) {
  Landscape landscape;
  for (auto _ : state) landscape.GetNavigation().Bake();
}
BENCHMARK(BakeValleySizedMesh)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void FindPathAcrossValley(benchmark::State& state) {
  Landscape landscape;
  landscape.GetNavigation().Bake();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        landscape.GetNavigation().FindPath(landscape.At(Vec2(-145)), landscape.At(Vec2(145))));
}
BENCHMARK(FindPathAcrossValley)->Unit(benchmark::kMicrosecond);

// In a throng, and all over the valley.
void FrameWith100MovingAgents(benchmark::State& state) {
  Landscape landscape;
  const auto range = static_cast<float>(state.range(0));
  const std::vector<NavAgent*> agents = landscape.BakeAndAddAgents(range);
  for (auto _ : state) {
    for (NavAgent* agent : agents) {
      // Only an agent that stands still gets a new goal, so the others keep the path they are on.
      if (agent->Velocity() == Vec3(0)) agent->SetDestination(landscape.AnyPlace(range));
    }
    landscape.engine.RunFrame();
  }
}
// The arguments are the half-width of the square in which agents start and seek places: 20 crowds
// them into 40 by 40 units.
BENCHMARK(FrameWith100MovingAgents)->Arg(20)->Arg(200)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void FrameWith100ChasingAgents(benchmark::State& state) {
  Landscape landscape;
  const std::vector<NavAgent*> agents = landscape.BakeAndAddAgents(40);
  float turn = 0;
  for (auto _ : state) {
    turn += 0.1f;
    // The 100 goals lie 3.6 degrees apart on a circle of radius 40, and the circle turns by 0.1
    // degrees a frame, so every agent gets a new destination in each frame.
    for (size_t i = 0; i < agents.size(); ++i)
      agents[i]->SetDestination(landscape.At(Flat(Yaw(turn + i * 3.6f) * kForward * 40.f)));
    landscape.engine.RunFrame();
  }
}
BENCHMARK(FrameWith100ChasingAgents)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void FrameWith100RestingAgents(benchmark::State& state) {
  Landscape landscape;
  // Each agent is sent to where it already stands, so it has a destination but no way to go.
  for (NavAgent* agent : landscape.BakeAndAddAgents(40)) agent->SetDestination(agent->Position());
  for (auto _ : state) landscape.engine.RunFrame();
}
BENCHMARK(FrameWith100RestingAgents)->Iterations(100'000)->Unit(benchmark::kMicrosecond);

const bool kGoals = AddGoals({
    {{"BakeValleySizedMesh"}, Bound::AtMost, 600},
    {{"FrameWith100MovingAgents/20"}, Bound::AtMost, 500},
    {{"FrameWith100MovingAgents/200"}, Bound::AtMost, 500},
});

}  // namespace
}  // namespace valley
