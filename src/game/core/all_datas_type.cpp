#include "game/core/all_datas_type.h"

#include <cmath>

#include "engine/base/error.h"

namespace valley {
namespace {

// No game comes near these, and within them no rule overflows.
constexpr int kLargestCount = 10'000'000;
constexpr float kLargestReal = 1'000'000;

template <class T>
void CheckValue(std::string_view name, const T& value) {
  if constexpr (Record<T>) {
    ForEachMember(value, [](std::string_view member, const auto& inner) { CheckValue(member, inner); });
    if constexpr (requires { value.Check(); }) value.Check();
  } else if constexpr (std::is_same_v<T, int>) {
    if (value < -kLargestCount || value > kLargestCount) throw Error("{}: {} is out of range", name, value);
  } else if constexpr (std::is_same_v<T, float>) {
    if (std::abs(value) > kLargestReal) throw Error("{}: {} is out of range", name, value);
  } else if constexpr (std::is_same_v<T, Vec3>) {
    for (int axis = 0; axis < 3; ++axis) CheckValue(name, value[axis]);
  } else if constexpr (requires { value.has_value(); }) {
    if (value) CheckValue(name, *value);
  } else if constexpr (requires { value.begin(); }) {
    for (const auto& element : value) CheckValue(name, element);
  }
}

template <class T>
void CaptureInto(T& record, Scene& scene) {
  if constexpr (requires { T::Capture(scene); }) record = T::Capture(scene);
}

}  // namespace

AllDatasType AllDatasType::Capture(Scene& scene) {
  AllDatasType save;
  const auto capture = [&](std::string_view, auto& record) { CaptureInto(record, scene); };
  save.Members(capture);
  return save;
}

void AllDatasType::Check() const {
  ForEachMember(*this, [](std::string_view name, const auto& record) { CheckValue(name, record); });
}

}  // namespace valley
