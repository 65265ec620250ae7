#pragma once

#include <cstdint>

namespace valley {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.f / kFramesPerSecond;

// Frames all have the same length. Game time runs at `scale` times theirs; at 0 frames go on while physics,
// agents, clips and waits stand still.
class Time {
 public:
  float scale = 1;

  // The game time that this frame covers, in seconds. A new scale counts from the next frame.
  float Delta() const { return static_cast<float>(delta_); }
  double Now() const { return now_; }
  uint64_t Frame() const { return frame_; }

 private:
  friend class Engine;

  void Advance() {
    delta_ = double{scale} / kFramesPerSecond;
    now_ += delta_;
    ++frame_;
  }

  double delta_ = kFrameSeconds;
  double now_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace valley
