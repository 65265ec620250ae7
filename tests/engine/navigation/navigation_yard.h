#pragma once

#include <functional>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace valley {

// Ground and blocks to lay out, bake and walk on.
class NavigationYard : public EngineTest {
 protected:
  // A square about the origin, level unless a height is given.
  void AddGround(int halfSize = 30, const std::function<float(Vec2)>& height = {}) {
    const int samples = halfSize + 1;
    *ground = {Vec2(-halfSize), 2, samples, samples, std::vector<float>(samples * samples)};
    for (int row = 0; height && row < samples; ++row) {
      for (int column = 0; column < samples; ++column)
        ground->At(column, row) = height(Flat(ground->Point(column, row)));
    }
    GetScene().Create("Ground").Add<HeightFieldCollider>(ground);
  }
  Vec3 OnGround(float x, float z) const { return {x, ground->HeightAt({x, z}), z}; }

  BoxCollider& AddBlock(Vec3 foot, Vec3 size, float yaw = 0) {
    return GetScene().Create("Block", foot, Yaw(yaw)).Add<BoxCollider>(size, kUp * size.y / 2.f);
  }
  // Six by six, with a flat roof and a doorway 1.4 wide at the back.
  void AddHouse(Vec3 center, float yaw = 0) {
    const auto add = [&](Vec3 foot, Vec3 size) { AddBlock(center + Yaw(yaw) * foot, size, yaw); };
    for (const float side : {-1.f, 1.f}) {
      add({3 * side, 0, 0}, {0.3f, 2.4f, 6});
      add({1.85f * side, 0, -3}, {2.3f, 2.4f, 0.3f});
    }
    add({0, 0, 3}, {6, 2.4f, 0.3f});
    add({0, 2.4f, 0}, {7, 0.2f, 7});
  }

  Navigation& GetNavigation() { return GetScene().GetNavigation(); }

  std::shared_ptr<HeightField> ground = std::make_shared<HeightField>();
};

}  // namespace valley
