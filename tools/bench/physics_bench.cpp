/*
 * Times single rays among 3000 colliders, physics steps with a moving crowd, and the loading of a
 * save with many extra items. The first two build a Countryside, prepare their rays or movers
 * untimed, and then time calls into its Physics. The last plays the game through a Driver, adds
 * items to a captured save with WithItems, and reports its times and peak memory as counters.
 * Goals bound only the first two.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fstream>

#include "drive/driver.h"
#include "drive/game_commands.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/walking_body.h"
#include "engine/scene/script.h"
#include "game/core/all_datas_type.h"
#include "game/menus/loading_bar.h"
#include "names/items.h"

#include "bench/goals.h"

namespace valley {
namespace {

constexpr float kStep = 1.f / kFramesPerSecond;

// Hills 800 units across, strewn with boxes and trunks.
struct Countryside {
  // The members below are initialised before this body runs. The field starts without heights and
  // gets 401 times 401 of them, row by row; this must be done before the collider is made and
  // before OnGround reads a height.
  explicit Countryside(int colliders) {
    for (int row = 0; row < field->rows; ++row) {
      for (int column = 0; column < field->columns; ++column)
        field->heights.push_back(8 * std::sin(column * 0.05f) * std::cos(row * 0.04f));
    }
    scene.Create("Ground").Add<HeightFieldCollider>(field);
    for (int i = 0; i < colliders; ++i) {
      // A reach of 390 keeps the scenery 10 units inside the edge of the field, which lies at 400.
      SceneObject& object = scene.Create("Scenery", OnGround(Around({}, 390)), Yaw(random.Real(0.f, 360.f)));
      if (i % 2) {
        object.Add<BoxCollider>(Vec3(3, 4, 1));
      } else {
        object.Add<CapsuleCollider>(0.4f, 10);
      }
    }
  }

  // The reach is half the side of a square, not the radius of a circle.
  Vec2 Around(Vec2 center, float reach) {
    return center + Vec2{random.Real(-reach, reach), random.Real(-reach, reach)};
  }
  Vec3 OnGround(Vec2 spot) const { return {spot.x, field->HeightAt(spot), spot.y}; }

  Engine engine;
  // A reference into the engine, so the engine must stay declared above it.
  Scene& scene = engine.GetScene();
  Random random{7};
  std::shared_ptr<HeightField> field = std::make_shared<HeightField>(HeightField{{-400, -400}, 2, 401, 401});
};

// The rays skim the hilltops from one side of the map to the other.
void LongRayAmong3000(benchmark::State& state) {
  Countryside land(3000);
  std::vector<Ray> rays;
  // The rays are drawn beforehand to keep the random numbers out of the timing. Each starts at
  // 8.5, just above the highest possible hilltop of 8, and sinks by 1 on its way across, so that
  // near its end it is low enough to meet the tops.
  for (int i = 0; i < 256; ++i) {
    const Vec2 from = land.Around({-370, -370}, 25), to = land.Around({300, 300}, 90);
    rays.push_back({{from.x, 8.5f, from.y}, {to.x - from.x, -1, to.y - from.y}});
  }
  size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(land.scene.GetPhysics().Raycast(rays[next++ % rays.size()]));
}
BENCHMARK(LongRayAmong3000)->Unit(benchmark::kMicrosecond);

struct Idler final : Script {};

// The body is 1.8 high and centred 0.9 up, so the object's position is at its feet. The trigger
// sphere is on a child because it needs a layer other than the body's.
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
  // Without this the 80 wide trigger spheres would also be matched with whatever lies in the
  // default layer.
  physics.IgnoreLayers(kSenses, Layer::Default);
  std::vector<std::pair<SceneObject*, Vec2>> movers;
  for (int i = 0; i < 80; ++i) {
    // The remainder by 5 picks both the layer and the home, so a camp shares one layer: character
    // 7 gets layer 24 and a home near x = 140.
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
    // Wrapping at a full turn keeps the float small, and the circle goes on without a jump. Each
    // mover is a radian ahead of the one before it, so they do not move in step.
    seconds = std::fmod(seconds + kStep, glm::radians(360.f));
    float phase = seconds;
    for (const auto& [object, home] : movers) {
      phase += 1;
      object->SetPosition(land.OnGround(home + Vec2(std::cos(phase), std::sin(phase)) * 3.f));
    }
    physics.Step(kStep);
  };
  // Six seconds of untimed steps let the dropped items come to rest.
  for (int i = 0; i < 6 * kFramesPerSecond; ++i) step();
  for (auto _ : state) step();
}
BENCHMARK(PhysicsStepOfACrowd)->Unit(benchmark::kMicrosecond);

// Ways in which a save may hold many world items: all at one point, where the save's first loaf lies; 0.7 m
// apart on a square around it; or in heaps just short of a pile, or of the most that a body heeds.
enum class Items {
  // The benchmark's first argument is this enum's number, so LoadManyItems/0/10000 is the run
  // without extra items. The range of arguments ends at HeapsOf12, so a value added after that
  // would not be run.
  None,
  LoavesAtOnePoint,
  ArrowsAtOnePoint,
  BodilessAtOnePoint,
  LoavesApart,
  HeapsOf47,
  HeapsOf12
};

// An item is one index across seven parallel vectors, so add must append to every one of them. The
// save has to hold a loaf already: its position and rotation serve as the pattern, and without one
// the at() below throws.
ItemData WithItems(ItemData items, Items arrangement, size_t count) {
  const size_t loaf =
      std::ranges::find(items.itemName, NullableText(item_key::kBread)) - items.itemName.begin();
  // A copy, since add makes this vector grow, which may move its elements.
  const Vec3 spot = items.itemPosition.at(loaf);
  const auto add = [&](std::string_view name, Vec3 at) {
    items.itemName.emplace_back(name);
    items.itemPosition.push_back(at);
    items.itemRotation.push_back(items.itemRotation[loaf]);
    items.rootName.emplace_back();
    items.canDamage.push_back(false);
    items.parentObject.emplace_back();
    items.hasRigidbody.push_back(false);
  };
  const int side = static_cast<int>(std::ceil(std::sqrt(double(count))));
  for (size_t i = 0; i < count; ++i) {
    // For 10,000 items the side is 100, and item 205 falls in column 5 of row 2, which is -31.5 in
    // x and -33.6 in z from the spot. The casts to int matter: unsigned arithmetic could not go
    // below zero.
    const Vec3 onSquare = spot + Vec3(int(i) % side - side / 2, 0, int(i) / side - side / 2) * 0.7f;
    const auto heap = [&](size_t size) {
      // Integer division gives successive items one heap: with a size of 47, items 0 to 46 share
      // the first and item 47 opens the second. Heaps are 3 apart, 16 to a row.
      const size_t at = i / size;
      return spot + Vec3(int(at) % 16 - 8, 0, int(at) / 16 - 8) * 3.f;
    };
    switch (arrangement) {
      case Items::None: return items;
      case Items::LoavesAtOnePoint: add(item_key::kBread, spot); break;
      case Items::ArrowsAtOnePoint: add(item_key::kArrow, spot); break;
      case Items::BodilessAtOnePoint: add(item_key::kHellMushroom, spot); break;
      case Items::LoavesApart: add(item_key::kBread, onSquare); break;
      case Items::HeapsOf47: add(item_key::kBread, heap(47)); break;
      case Items::HeapsOf12: add(item_key::kBread, heap(12)); break;
    }
  }
  return items;
}

// The process's peak resident memory since the last call, in megabytes.
double PeakMegabytesSinceLast() {
  double peak = 0;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel gives the figure in kB, so 2097152 becomes 2048; stod skips the blanks before the
    // number and stops at the unit.
    if (line.starts_with("VmHWM:")) peak = std::stod(line.substr(6)) / 1024;
  }
  // Writing 5 sets the peak back to the present use, so it must come after the reading.
  std::ofstream("/proc/self/clear_refs") << "5";
  return peak;
}

// A real save with 10,000 more world items is loaded from the game, and played for 5 s; then 5 s more.
void LoadManyItems(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto arrangement = static_cast<Items>(state.range(0));
  const auto count = static_cast<size_t>(state.range(1));
  Driver driver;
  NewGame(driver, "paladin");
  driver.Click("Let's do it...");
  driver.Wait(5);
  auto save = std::make_shared<AllDatasType>(AllDatasType::Capture(driver.GetScene()));
  save->itemData = WithItems(std::move(save->itemData), arrangement, count);
  for (auto _ : state) {
    // The result is dropped: this call only starts a new interval, so that the new game played
    // above does not count.
    PeakMegabytesSinceLast();
    const auto start = Clock::now();
    // Loading does not begin at once, so one loop runs frames until it has begun and a second
    // until it is over. The second alone could end before the load had started.
    driver.GetScene().FindFirst<LoadingBar>()->StartRoutine(&LoadingBar::LoadMainScene, save);
    while (!driver.GetEngine().IsLoadingScene()) driver.RunFrame();
    while (driver.GetEngine().IsLoadingScene()) driver.RunFrame();
    driver.Wait(5);
    const auto played = Clock::now();
    driver.Wait(5);
    const auto later = Clock::now();
    state.counters["peak_MB"] = PeakMegabytesSinceLast();
    state.counters["load_and_5s_ms"] = std::chrono::duration<double, std::milli>(played - start).count();
    state.counters["next_5s_ms"] = std::chrono::duration<double, std::milli>(later - played).count();
  }
}
BENCHMARK(LoadManyItems)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(Items::HeapsOf12), 1), {10'000}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

const bool kGoals = AddGoals({
    {{"LongRayAmong3000"}, Bound::AtMost, 15},
    {{"PhysicsStepOfACrowd"}, Bound::AtMost, 150},
});

}  // namespace
}  // namespace valley
