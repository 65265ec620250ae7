#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace valley::art {

// A pose at a moment. `Pose` must hold nothing but floats.
template <class Pose>
struct Keyed {
  float time;
  Pose pose;
};

// The pose on a smooth curve through the keys, which eases in and out and never overshoots one.
template <class Pose>
Pose Between(const std::vector<Keyed<Pose>>& keys, float time) {
  using Numbers = std::array<float, sizeof(Pose) / sizeof(float)>;
  const auto numbersAt = [&](size_t key) { return std::bit_cast<Numbers>(keys[key].pose); };
  // How fast each number changes as it passes a key: not at all at the ends and where it turns back.
  const auto slopesAt = [&](size_t key) {
    Numbers slopes{};
    if (key == 0 || key + 1 == keys.size()) return slopes;
    const Numbers before = numbersAt(key - 1), here = numbersAt(key), after = numbersAt(key + 1);
    for (size_t i = 0; i < slopes.size(); ++i) {
      const float in = (here[i] - before[i]) / (keys[key].time - keys[key - 1].time);
      const float out = (after[i] - here[i]) / (keys[key + 1].time - keys[key].time);
      if (in * out > 0) slopes[i] = 2 * in * out / (in + out);
    }
    return slopes;
  };

  size_t next = 1;
  while (next + 1 < keys.size() && keys[next].time < time) ++next;
  const float span = keys[next].time - keys[next - 1].time;
  const float t = std::clamp((time - keys[next - 1].time) / span, 0.f, 1.f);
  const Numbers leaving = slopesAt(next - 1), arriving = slopesAt(next), to = numbersAt(next);
  Numbers numbers = numbersAt(next - 1);
  for (size_t i = 0; i < numbers.size(); ++i) {
    numbers[i] += (to[i] - numbers[i]) * t * t * (3 - 2 * t) +
                  span * t * (1 - t) * (leaving[i] * (1 - t) - arriving[i] * t);
  }
  return std::bit_cast<Pose>(numbers);
}

}  // namespace valley::art
