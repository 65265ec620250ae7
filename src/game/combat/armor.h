#pragma once

#include <concepts>

namespace valley {

// What is left of a hit after `armor` percent. The armor's type is the precision of the sum, which decides
// where it truncates: warriors keep a double, the player a float.
template <std::floating_point Real>
constexpr int AfterArmor(int damage, Real armor) {
  const Real left = damage + armor / -100 * damage;
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace valley
