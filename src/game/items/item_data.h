#pragma once

#include "game/core/saved.h"

namespace valley {

// A row for each item that lies in the world.
struct ItemData {
  static constexpr std::string_view kClassName = "ItemData";
  static constexpr bool kParallelRows = true;
  // The most things that may lie in the world. A real game leaves a few dozen about the valley and a long one
  // a few thousand at the very most. What the worst arrangements at this bound cost to load and play is in
  // docs/speed.md. Play keeps to it: a drop is refused with a notice, and an arrow that is shot takes the
  // place of the oldest spent one.
  static constexpr size_t kMostRows = 5'000;

  std::vector<NullableText> itemName;
  std::vector<Vec3> itemPosition;
  std::vector<Vec3> itemRotation;
  std::vector<NullableText> rootName;
  std::vector<bool> canDamage;
  std::vector<NullableText> parentObject;
  std::vector<bool> hasRigidbody;

  static ItemData Capture(Scene& scene);

  void Members(auto& visit) {
    visit("itemName", itemName);
    visit("itemPosition", itemPosition);
    visit("itemRotation", itemRotation);
    visit("rootName", rootName);
    visit("canDamage", canDamage);
    visit("parentObject", parentObject);
    visit("hasRigidbody", hasRigidbody);
  }
};

}  // namespace valley
