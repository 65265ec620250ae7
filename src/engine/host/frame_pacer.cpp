/*
 * Turns elapsed time into whole frames and carries the fraction over in owed_, which Between()
 * hands out.
 */
#include "engine/host/frame_pacer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"

namespace valley {

int FramePacer::FramesDue(double seconds) {
  owed_ += std::min<double>(seconds * kFramesPerSecond, kMostFrames);
  const double due = std::floor(owed_);
  owed_ -= due;
  return static_cast<int>(due);
}

}  // namespace valley
