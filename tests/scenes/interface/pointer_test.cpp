#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "game/items/loot.h"
#include "support/game_test.h"

namespace valley {
namespace {

// The buttons of the game's windows as the player sees them, drawn from what they are made of, under a
// free mouse and pressed by it.
class Pointer : public GameTest {
 protected:
  void Send(const InputEvent& event) {
    driver.GetEngine().GetInput().Send(event);
    driver.RunFrame();
  }
  void MoveMouse(Vec2 pixel) { Send(MouseMoveEvent{pixel, {1, 0}}); }

  // The widget with that caption, in pixels.
  Rect Area(const std::string& caption) {
    const Json rect = Widget(caption)["rect"];
    const Vec2 corner{rect[0].get<float>(), rect[1].get<float>()};
    const Vec2 size{rect[2].get<float>(), rect[3].get<float>()};
    return Scaled({corner, corner + size}, PixelsPerCanvasUnit(driver.GetEngine().GetDisplay().size));
  }
  // The mean colour within the area, from 0 to 255 a channel.
  Vec3 MeanColor(const Rect& area) {
    const Bitmap picture = driver.Shoot();
    Vec3 sum(0);
    int count = 0;
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
      for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x, ++count) {
        const Rgba8 pixel = picture.At(x, y);
        sum += Vec3(pixel.r, pixel.g, pixel.b);
      }
    }
    return sum / static_cast<float>(std::max(count, 1));
  }

  // Points the mouse at the button, presses it and takes the mouse away again before letting go, so that
  // nothing is clicked.
  void ExpectItAnswers(const std::string& caption) {
    SCOPED_TRACE(caption);
    const Rect area = Area(caption);
    MoveMouse({4, 4});
    const Vec3 plain = MeanColor(area);
    MoveMouse(area.Center());
    const Vec3 lit = MeanColor(area);
    Send(KeyEvent{Key::MouseLeft, true});
    const Vec3 pressed = MeanColor(area);
    MoveMouse({4, 4});
    Send(KeyEvent{Key::MouseLeft, false});
    // A change of this much in the mean, on the channel that changes most, is plain to see.
    constexpr float kPlain = 16;
    const Vec3 glow = lit - plain, press = pressed - plain;
    const auto most = [](Vec3 v) { return std::max({v.r, v.g, v.b}); };
    EXPECT_GT(most(glm::abs(glow)), kPlain) << "under the pointer";
    EXPECT_GT(most(-press), kPlain) << "pressed";
    EXPECT_LE(most(press), 0) << "pressed";
    EXPECT_TRUE(Shows(caption)) << "it was clicked";
  }
};

TEST_F(Pointer, EveryWindowsButtonsLightUpUnderTheMouseAndDarkenWhenPressed) {
  const std::pair<const char*, std::function<void()>> windows[] = {
      {"Let's do it...", [&] { Do("new-game mage"); }},
      {"Bye",
       [&] {
         Play({"click \"Let's do it...\"", "place \"Villager2\"", "wait 0.1", "press action"});
       }},
      {"Stats",
       [&] {
         Play({"click Bye", "press journal"});
       }},
      {"Resume",
       [&] {
         Play({"click Close", "press pause"});
       }},
      {"Take all",
       [&] {
         const auto crates = GetScene().FindAll<LootCrate>();
         const auto open = std::ranges::find_if(crates, [](const auto& crate) { return !crate->isClose; });
         ASSERT_NE(open, crates.end());
         const std::string name = fmt::format("\"{}\"", (*open)->Object().Name());
         Play({"click Resume", "place " + name, "wait 0.3", "aim " + name, "wait 0.1", "press action"});
       }},
  };
  for (const auto& [caption, reach] : windows) {
    reach();
    ExpectItAnswers(caption);
  }
}

}  // namespace
}  // namespace valley
