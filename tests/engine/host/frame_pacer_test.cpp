/*
 * Feeds a pacer one second of evenly spaced pictures and sums the frames due: 60 at 25, 60 or 144
 * pictures, while at two pictures each call stops at kMostFrames.
 */
#include <gtest/gtest.h>

#include "engine/host/frame_pacer.h"

namespace valley {
namespace {

TEST(FramePacer, RunsSixtyFramesASecondAtAnyPictureRateWithinItsBound) {
  const struct {
    int pictures, frames;
  } cases[] = {{25, 60}, {60, 60}, {144, 60}, {2, 2 * FramePacer::kMostFrames}};
  for (const auto [pictures, frames] : cases) {
    SCOPED_TRACE(pictures);
    FramePacer pacer;
    int run = 0;
    for (int i = 0; i < pictures; ++i) {
      run += pacer.FramesDue(1.0 / pictures);
      EXPECT_GE(pacer.Between(), 0);
      EXPECT_LE(pacer.Between(), 1);
    }
    EXPECT_EQ(run, frames);
  }
}

}  // namespace
}  // namespace valley
