#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace valley {

// One channel of samples.
struct Sound {
  std::string name;
  int samplesPerSecond = 22050;
  std::vector<int16_t> samples;
  // The last of the samples ring on after the sound has ended: its next turn, or whatever plays next, begins
  // under them. A sound with a tail is never looped by the device.
  size_t tail = 0;

  size_t Length() const { return samples.size() - tail; }
  double Seconds() const { return static_cast<double>(Length()) / samplesPerSecond; }
};

// Sounds never change once they are shared, and two references are equal when they share the same one.
using SoundRef = std::shared_ptr<const Sound>;

}  // namespace valley
