/*
 * Sets the monkey loose on small scenes built for it and checks what it reports: a description of
 * the fault or trap it met, or nothing when play can go on. PlayFor and Room cover the common
 * case; tests that count something build the Monkey themselves. The Lookout tests skip the engine
 * and feed in sightings minute by minute, so that the rule for a stuck walker can be checked
 * alone.
 */
#include "monkey/monkey.h"

#include <gmock/gmock.h>

#include "drive/yard.h"
#include "engine/engine.h"
#include "engine/ui/widgets.h"

namespace valley {
namespace {

using testing::HasSubstr;
using testing::Optional;

constexpr uint64_t kMinute = 60 * kFramesPerSecond;

// The seed is fixed, so a failing run can be repeated. Minutes are turned into frames, the unit
// the monkey's limit is given in.
std::optional<std::string> PlayFor(uint64_t minutes, std::function<void(Engine&)> start) {
  Monkey monkey({.seed = 5, .frames = minutes * kMinute, .start = std::move(start)});
  return monkey.Play();
}

// A scene of one canvas, for the builder to furnish.
std::function<void(Engine&)> Room(const std::function<void(Scene&, SceneObject& canvas)>& furnish) {
  // The builder is copied into both lambdas, because the scene is made after Room has returned and
  // may be made again at another launch.
  return [furnish](Engine& engine) {
    engine.AddScene("Room", [furnish](Scene& scene, const ReportProgress&) {
      SceneObject& canvas = scene.Create("Canvas");
      canvas.Add<Canvas>();
      furnish(scene, canvas);
    });
    engine.LoadScene("Room");
  };
}

// Returns the button itself so that a caller can chain OnClick. Buttons on one parent need
// different offsets, or they would lie on top of each other.
Button& AddButton(SceneObject& parent, std::string name, Vec2 offset = Vec2(0)) {
  SceneObject& button = CreateWidget(parent, std::move(name), Anchor::kCenter, offset, {140, 56});
  button.Add<Image>(kWhite);
  return button.Add<Button>();
}

TEST(Monkey, PressesTheButtonWhoseScriptFails) {
  EXPECT_THAT(PlayFor(5, StartYard), Optional(HasSubstr("used an empty SceneObject handle")));
}

TEST(Monkey, FindsNoWayOut) {
  const struct {
    const char* trap;
    std::function<void(Engine&)> start;
    const char* found;
  } cases[] = {
      {"an empty scene", [](Engine&) {}, "nothing to press for a minute"},
      {"a button that stops time for good", Room([](Scene& scene, SceneObject& canvas) {
         AddButton(canvas, "Freeze").OnClick([&scene] { scene.GetEngine().GetTime().scale = 0; });
       }),
       "time has stood still for a minute with no window open"},
      {"a window whose only button leaves it open", Room([](Scene&, SceneObject& canvas) {
         SceneObject& window = CreateWidget(canvas, "Window");
         window.Add<Image>(kBlack);
         window.Add<FreesMouse>();
         AddButton(window, "Shrug", {0, -100});
         AddButton(window, "Nod", {0, 100});
       }),
       "\"Window\" has stayed open through ten minutes of pressing everything"},
  };
  // Twelve minutes outlast the longest of the limits, the ten minutes allowed to a window that
  // stays open.
  for (const auto& [trap, start, found] : cases) {
    SCOPED_TRACE(trap);
    EXPECT_THAT(PlayFor(12, start), Optional(HasSubstr(found)));
  }
}

TEST(Monkey, PlaysOnWhereThereIsAlwaysAWayOut) {
  EXPECT_EQ(PlayFor(12, Room([](Scene&, SceneObject& canvas) {
                      SceneObject& window = CreateWidget(canvas, "Window");
                      window.Add<Image>(kBlack);
                      window.Add<FreesMouse>();
                      // The window starts hidden, and each of the two buttons undoes the other, so
                      // there is something to press in either state.
                      window.SetActive(false);
                      AddButton(canvas, "Open", {0, 200}).OnClick([&window] { window.SetActive(true); });
                      AddButton(window, "Close").OnClick([&window] { window.SetActive(false); });
                    })),
            std::nullopt);
}

// As a save window with hundreds of slots: what the list holds out of view must not hide the way out.
TEST(Monkey, LeavesAWindowWithALongList) {
  // Declared before the monkey because the Open button counts through a reference to it while Play
  // runs.
  int openings = 0;
  Monkey monkey({.seed = 5,
                 .frames = 12 * kMinute,
                 .start = Room([&](Scene&, SceneObject& canvas) {
                   SceneObject& window = CreateWidget(canvas, "Window", Anchor::kCenter, {0, 0}, {600, 600});
                   window.Add<Image>(kBlack);
                   window.Add<FreesMouse>();
                   SceneObject& list = CreateWidget(window, "List", Anchor::kCenter, {0, 0}, {500, 400});
                   list.Add<ScrollList>(Arrangement{.cell = {480, 54}, .spacing = 6});
                   // At 54 high with gaps of 6, 761 slots in one column come to 45,654, while the
                   // list shows 400 of that.
                   for (int slot = 0; slot < 761; ++slot) AddButton(list, fmt::format("Slot {}", slot));
                   // Close spans 222 to 278 from the centre: beyond the list, which ends at 200,
                   // but inside the window, which ends at 300. Open starts at 302, just outside
                   // the window.
                   AddButton(window, "Close", {0, 250}).OnClick([&window] { window.SetActive(false); });
                   AddButton(canvas, "Open", {0, 330}).OnClick([&window, &openings] {
                     ++openings;
                     window.SetActive(true);
                   });
                 })});
  EXPECT_EQ(monkey.Play(), std::nullopt);
  EXPECT_GT(openings, 50);  // he got out again and again
}

TEST(Monkey, StartsTheGameAgainWhenItQuits) {
  Monkey monkey({.seed = 5, .frames = 3 * kMinute, .start = Room([](Scene& scene, SceneObject& canvas) {
                                                     AddButton(canvas, "Quit").OnClick([&scene] {
                                                       scene.GetEngine().Quit();
                                                     });
                                                   })});
  EXPECT_EQ(monkey.Play(), std::nullopt);
  // Three launches or more mean that it quit and started again at least twice, and the frames
  // played must still add up to the full three minutes.
  EXPECT_GT(monkey.GetTally().launches, 2);
  EXPECT_GE(monkey.Played(), 3 * kMinute);
}

// Sightings of someone pushing the move stick: where he stood at each minute, or nothing while he was in a
// window.
std::optional<std::string> WatchWalker(const std::vector<std::optional<Vec3>>& minutes) {
  Lookout lookout;
  std::optional<std::string> found;
  // Stops at the first finding, so later sightings can't replace it.
  for (size_t minute = 0; minute < minutes.size() && !found; ++minute) {
    Observation sighting{
        .frame = minute * kMinute, .scene = "MainScene", .ways = 8, .walker = minutes[minute]};
    // No position stands for a minute spent in a window, and the sighting then has to name one.
    if (!minutes[minute]) sighting.windows = {"Journal"};
    found = lookout.Watch(sighting);
  }
  return found;
}

TEST(Lookout, CountsOnlyTheTimeSpentPushingInVain) {
  // Nearby is 1 m from here and away is 3 m, on either side of the 2 m that count as getting
  // somewhere.
  const Vec3 here(1, 0, 1), nearby(2, 0, 1), away(4, 0, 1);
  const struct {
    const char* story;
    std::vector<std::optional<Vec3>> minutes;
    bool stuck;
  } cases[] = {
      {"six minutes in one place", {here, here, nearby, here, here, nearby, here}, true},
      {"five minutes, then away", {here, here, here, here, here, away, away, away, away, away}, false},
      {"a long look at the journal between",
       {here, here, here, {}, {}, {}, {}, {}, {}, here, here, here, here},
       true},
      {"the journal alone", {here, {}, {}, {}, {}, {}, {}, {}, {}, {}}, false},
  };
  // Seven sightings make six minutes. In the journal case the walker pushes for two minutes before
  // it and three after, and those five together are enough; the minutes in the window add nothing.
  for (const auto& [story, minutes, stuck] : cases) {
    SCOPED_TRACE(story);
    const auto found = WatchWalker(minutes);
    EXPECT_EQ(found.has_value(), stuck);
    if (found) {
      // The place is given as x and z, so (1, 0, 1) reads as (1.0, 1.0).
      EXPECT_THAT(*found, HasSubstr("has not got 2 m from (1.0, 1.0) in five minutes"));
    }
  }
}

}  // namespace
}  // namespace valley
