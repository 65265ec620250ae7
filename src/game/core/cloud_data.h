#pragma once

#include "game/core/saved.h"

namespace valley {

// How clouds cross the sky: one to four at a time set out between 345 and 399 metres east, at least ten
// seconds after the last ones, and drift west at 3 m/s until they are gone at 666 metres west.
namespace sky {
inline constexpr int kMostCloudsAtATime = 4, kLeastSecondsBetween = 10, kMostSecondsBetween = 60;
inline constexpr int kNearestStart = 345, kFarthestStart = 399;
inline constexpr float kCloudSpeed = 3, kCloudsEnd = -666;
inline constexpr size_t kLongestCrossing = (kFarthestStart - kCloudsEnd) / kCloudSpeed;  // seconds
}  // namespace sky

// The most clouds there can be: all the sets that leave while one crosses the sky, with one more for the
// frame in which it goes. A load starts the wait for the next set anew, so loads never bring them closer.
inline constexpr size_t kMostClouds =
    (sky::kLongestCrossing / sky::kLeastSecondsBetween + 2) * sky::kMostCloudsAtATime;

// A row for each cloud.
struct CloudData {
  static constexpr std::string_view kClassName = "CloudData";
  static constexpr bool kParallelRows = true;
  static constexpr size_t kMostRows = kMostClouds;

  std::vector<Vec3> position;
  std::vector<Vec3> rotation;
  std::vector<NullableText> ID;

  static CloudData Capture(Scene& scene);

  void Members(auto& visit) {
    visit("position", position);
    visit("rotation", rotation);
    visit("ID", ID);
  }
};

}  // namespace valley
