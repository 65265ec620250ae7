#pragma once

#include "game/core/saved.h"

namespace valley {

// A row for each bird. `rotation` is never filled.
struct BirdsData {
  static constexpr std::string_view kClassName = "BirdsData";
  static constexpr bool kParallelRows = true;
  // The valley has ten; a row that answers to nobody is passed over.
  static constexpr size_t kMostRows = 1'000;

  std::vector<NullableText> ID;
  std::vector<Vec3> position;
  std::optional<std::vector<Vec3>> rotation;

  static BirdsData Capture(Scene& scene);

  void Members(auto& visit) {
    visit("ID", ID);
    visit("position", position);
    visit("rotation", rotation);
  }
};

}  // namespace valley
