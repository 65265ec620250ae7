#pragma once

#include "game/core/saved.h"

namespace valley {

// A row for each cloud.
struct CloudData {
  static constexpr std::string_view kClassName = "CloudData";
  static constexpr bool kParallelRows = true;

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
