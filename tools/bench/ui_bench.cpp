/*
 * Times the user interface on a canvas of two sticks and fifteen windows: one benchmark runs its
 * update with no input given, the other its drawing. Both build the same screens before the timed
 * loop, and neither has a goal, so the table shows their times without a verdict.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"

namespace valley {
namespace {

// Two sticks and fifteen windows of a hundred captioned slots, of which one is open.
void BuildScreens(Scene& scene) {
  SceneObject& canvas = scene.Create("Canvas");
  canvas.Add<Canvas>();
  for (const StickRole role : {StickRole::Move, StickRole::Look})
    canvas.CreateChild("Stick").Add<Joystick>(role);
  for (int i = 0; i < 15; ++i) {
    SceneObject& window = CreateWidget(canvas, "Window");
    window.Add<ScrollList>(Arrangement{.flow = Flow::Grid, .cell = {80, 80}});
    for (int number = 0; number < 100; ++number) {
      SceneObject& slot = CreateWidget(window, "Slot");
      slot.Add<Image>(kWidgetDark);
      slot.Add<Button>();
      slot.CreateChild("Count").Add<Text>(std::to_string(number));
    }
    // All fifteen windows are filled, but only the first stays active, so 1400 of the 1500 slots
    // are there just as hidden weight.
    window.SetActive(i == 0);
  }
}

void UiUpdateWithoutInput(benchmark::State& state) {
  Engine engine;
  BuildScreens(engine.GetScene());
  for (auto _ : state) engine.GetUi().Update();
}
BENCHMARK(UiUpdateWithoutInput);

void UiDrawHundredSlots(benchmark::State& state) {
  Engine engine;
  BuildScreens(engine.GetScene());
  for (auto _ : state) benchmark::DoNotOptimize(engine.GetUi().Draw());
}
BENCHMARK(UiDrawHundredSlots)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace valley
