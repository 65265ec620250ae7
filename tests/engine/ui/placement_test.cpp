/*
 * Checks where widgets end up and what is drawn for them by comparing rectangles, colors and
 * texture coordinates with values worked out by hand. Each test builds a few objects on the
 * fixture's canvas and reads the resulting quads, which come in drawing order. Cases that share a
 * canvas hide or change the earlier object first, since the first quad is the one compared.
 */
#include "support/ui_test.h"

namespace valley {
namespace {

using Placing = UiTest;

TEST_F(Placing, AnchorsFollowTheWindow) {
  const struct {
    PixelSize window;
    Anchor anchor;
    Vec2 offset, size;
    Rect pixels;
  } cases[] = {
      {{1280, 720}, Anchor::kCenter, {10, 20}, {100, 40}, {{600, 320}, {700, 360}}},
      {{2560, 1440}, Anchor::kCenter, {10, 20}, {100, 40}, {{1200, 640}, {1400, 720}}},
      {{1600, 720}, Anchor::kBottomRight, {-10, 10}, {100, 40}, {{1490, 670}, {1590, 710}}},
      {{640, 720}, Anchor::kTopEdge, {0, -10}, {-40, 60}, {{10, 5}, {630, 35}}},
      {{640, 720}, Anchor::kFill, {0, 0}, {-40, -40}, {{10, 10}, {630, 710}}},
  };
  for (const auto& [window, anchor, offset, size, pixels] : cases) {
    engine.GetDisplay().size = window;
    SceneObject& object = CreateWidget(canvas.CreateChild("Group"), "Box", anchor, offset, size);
    object.Add<Image>();
    EXPECT_EQ(Quads().at(0).area, pixels);
    EXPECT_EQ(WidgetSize(object) * PixelsPerCanvasUnit(window), pixels.Size());
    object.SetActive(false);
  }
}

TEST_F(Placing, DrawsCanvasesBySortOrderAndTreesInOrder) {
  const Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
  SceneObject& behind = GetScene().Create("Behind");
  behind.Add<Canvas>(-1);
  behind.Add<Image>(red);
  SceneObject& window = Put(canvas, "Window", {0, 0});
  // Later is drawn last although Window gets its image and child afterwards: the place in the tree
  // counts, not the time of adding.
  Put(canvas, "Later", {0, 0}).Add<Image>(kBlack);
  window.Add<Image>(green);
  window.CreateChild("Child").Add<Image>(blue);
  window.CreateChild("Disabled").Add<Image>().SetEnabled(false);
  GetScene().Create("Off any canvas").Add<Image>();

  std::vector<Color> colors;
  for (const auto& quad : Quads()) colors.push_back(quad.color);
  EXPECT_EQ(colors, (std::vector{red, green, blue, kBlack}));
  canvas.Get<Canvas>()->SetEnabled(false);
  EXPECT_EQ(Quads().size(), 1);
}

TEST_F(Placing, LayoutsLineUpTheActiveChildren) {
  SceneObject& parent = Put(canvas, "Parent", {0, 0}, {130, 200});
  auto& layout = parent.Add<Layout>();
  // The offset of 7 must have no effect, as the layout places the children itself. Hidden must not
  // take up a place.
  for (const char* name : {"A", "Hidden", "B", "C"}) Put(parent, name, {7, 7}, {30, 20}).Add<Image>();
  parent.FindChild("Hidden")->SetActive(false);
  const struct {
    Arrangement arrangement;
    Rect last;
  } cases[] = {
      {{.spacing = 5, .padding = 10}, {{10, 60}, {40, 80}}},
      {{.flow = Flow::Row, .spacing = 5, .align = Align::Center}, {{85, 90}, {115, 110}}},
      {{.flow = Flow::Grid, .cell = {50, 50}, .spacing = 10, .padding = 10}, {{10, 70}, {60, 120}}},
      {{.cell = {0, 40}, .align = Align::BottomRight}, {{100, 160}, {130, 200}}},
  };
  for (const auto& [arrangement, last] : cases) {
    layout.arrangement = arrangement;
    EXPECT_EQ(Shown("C").rect, last);
    EXPECT_EQ(WidgetSize(*parent.FindChild("C")), last.Size());
  }
}

TEST_F(Placing, ImagesKeepTheirAspectShiftAndSlice) {
  auto& image = Put(canvas, "Image", {0, 0}).Add<Image>(std::make_shared<Bitmap>(PixelSize(40, 20)));
  image.keepAspect = true;
  image.uv = {{0.5f, 0}, {1.5f, 1}};
  // Twice as wide as high, the bitmap fills the width of 100 and is centered at a height of 50.
  EXPECT_EQ(Quads().at(0).area, (Rect{{0, 25}, {100, 75}}));
  EXPECT_EQ(Quads().at(0).uv, image.uv);

  image.keepAspect = false;
  image.borders = {.pixels = 5, .units = 10};
  const auto quads = Quads();
  ASSERT_EQ(quads.size(), 9);
  EXPECT_EQ(quads[8].area, (Rect{{90, 90}, {100, 100}}));
  // The last of nine pieces is the bottom right corner: 5 of 40 pixels gives 0.875 and 5 of 20
  // gives 0.75. The shifted uv, still set, plays no part here.
  EXPECT_EQ(quads[8].uv, (Rect{{0.875f, 0.75f}, {1, 1}}));
}

}  // namespace
}  // namespace valley
