#pragma once

namespace valley {

// Fits frames of a fixed length to pictures that come at any rate.
class FramePacer {
 public:
  // Beyond this many frames to a picture the game slows down, so that it never chases its own tail.
  static constexpr int kMostFrames = 6;

  // How many frames to run, now that this much real time has passed since the last picture.
  int FramesDue(double seconds);
  // Where the picture lies between the last two frames, from 0 to 1.
  float Between() const { return static_cast<float>(owed_); }

 private:
  double owed_ = 0.5;  // frames
};

}  // namespace valley
