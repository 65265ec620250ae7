#pragma once

#include <array>
#include <span>
#include <vector>

namespace valley::art {

// A soft-walled hall: four echoes that feed each other, behind two stages that blur what goes in.
class Reverb {
 public:
  Reverb(float wetness, float decaySeconds);

  // Adds the echoes in place. They carry over from one call to the next.
  void Apply(std::span<float> samples);

 private:
  class Delay {
   public:
    Delay(size_t length) : line_(length) {}

    size_t Length() const { return line_.size(); }
    float Out() const { return line_[next_]; }
    void In(float sample) {
      line_[next_] = sample;
      if (++next_ == line_.size()) next_ = 0;
    }

   private:
    std::vector<float> line_;
    size_t next_ = 0;
  };

  float Blur(float sample);

  // The lengths are primes, so that no two echoes keep falling together.
  std::array<Delay, 2> blurs_{113, 337};
  std::array<Delay, 4> echoes_{887, 1151, 1433, 1777};
  std::array<float, 4> losses_{};
  std::array<float, 4> muffled_{};
  float wetness_;
};

}  // namespace valley::art
