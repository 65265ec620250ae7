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

  double Seconds() const { return static_cast<double>(samples.size()) / samplesPerSecond; }
};

// Sounds never change once they are shared, and two references are equal when they share the same one.
using SoundRef = std::shared_ptr<const Sound>;

}  // namespace valley
