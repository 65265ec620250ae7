/*
 * Takes pictures without a window at changing display sizes, and checks that failures to draw or
 * to write a PNG surface as Error.
 */
#include "engine/render/offscreen.h"

#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/storage/png.h"
#include "support/engine_test.h"

namespace valley {
namespace {

using OffscreenTest = EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(OffscreenTest, FollowsTheSizeOfTheDisplay) {
  GetScene().Create("Camera").Add<Camera>();
  // One instance takes both pictures, so it has to adapt when the display grows between them.
  Offscreen offscreen;
  for (const PixelSize size : {PixelSize(40, 30), PixelSize(301, 199)}) {
    engine.GetDisplay().size = size;
    const Bitmap picture = offscreen.Shoot(engine);
    ASSERT_EQ(picture.size, size);
    const Rgba8 highSky = picture.At(size.x - 1, 0), horizon = picture.At(size.x - 1, size.y - 1);
    EXPECT_GT(highSky.b, highSky.r + 50);
    EXPECT_GT(horizon.r, highSky.r + 30);
  }
  engine.GetDisplay().size = {1'000'000, 10};
  EXPECT_THROW(offscreen.Shoot(engine), Error);
}

TEST(Png, AFileThatCannotBeWrittenIsNamed) {
  // The first path fails on opening. On Linux the second opens normally and refuses the data, so
  // errors in writing must be noticed too.
  for (const char* file : {"/no/such/folder/shot.png", "/dev/full"}) {
    EXPECT_THAT([&] { WritePng(file, Bitmap({4, 4})); }, ThrowsMessage<Error>(HasSubstr(file)));
  }
}

}  // namespace
}  // namespace valley
