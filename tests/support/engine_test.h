#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/script.h"

namespace valley {

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

// A running engine in an empty scene. A script fault that the test has not taken fails it.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(const EngineOptions& options = {}) : engine(options) {}
  void TearDown() override { EXPECT_THAT(engine.TakeFaults(), testing::IsEmpty()); }

  Scene& GetScene() { return engine.GetScene(); }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

  Engine engine;
};

}  // namespace valley

namespace glm {

inline void PrintTo(const vec2& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(const vec3& v, std::ostream* out) {
  *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace glm
