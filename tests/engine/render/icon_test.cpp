/*
 * Renders small meshes to icons and checks single pixels for fitting, outline, hidden backs and
 * clean edges.
 */
#include "engine/render/icon.h"

#include "support/pictures.h"

namespace valley {
namespace {

TEST(Icon, ShowsTheNearestFrontsFittedAndOutlined) {
  Mesh mesh;
  AddSquare(mesh, {105, 5, 0}, 10, kPureGreen);
  AddSquare(mesh, {100, 0, 1}, 20, kPureRed);
  // The mesh spans 20 units, from 90 to 110 across, and the margin leaves 80 pixels, so a unit is
  // 4 pixels. Red begins at pixel 10, which puts the outline at 9.
  const IconView view{.size = {100, 100}, .margin = 0.1f, .outline = kPureBlue};
  const Bitmap icon = RenderIcon(mesh, view);
  EXPECT_THAT(icon.At(88, 11), Shows(kPureGreen));
  EXPECT_THAT(icon.At(11, 88), Shows(kPureRed));
  EXPECT_THAT(icon.At(9, 50), Shows(kPureBlue));
  EXPECT_EQ(icon.At(5, 50).a, 0);

  const auto clear = testing::Each(testing::Field(&Rgba8::a, 0));
  EXPECT_THAT(RenderIcon(mesh, {.turn = Yaw(180)}).pixels, clear);
  EXPECT_THAT(RenderIcon(Mesh()).pixels, clear);
}

TEST(Icon, SlantedEdgesFadeWithoutChangingColour) {
  Mesh mesh;
  AddSquare(mesh, Vec3(0), 1, kPureRed);
  int partlyCovered = 0;
  for (const Rgba8 pixel : RenderIcon(mesh, {.turn = FromEuler({0, 0, 20}), .outline = kClear}).pixels) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    ++partlyCovered;
    ASSERT_THAT(pixel, Shows(kPureRed.WithAlpha(pixel.a / 255.f)));
  }
  // Makes sure that the loop really met slanted edges and did not pass by skipping every pixel.
  EXPECT_GT(partlyCovered, 100);
}

}  // namespace
}  // namespace valley
