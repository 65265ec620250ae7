#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace valley {

// What a player sees between two of his moves, as far as telling whether he can go on.
struct Observation {
  uint64_t frame = 0;  // played so far, whatever the time scale
  std::string scene;
  bool loading = false;
  int ways = 0;                      // widgets that a tap reaches, and sticks
  std::vector<std::string> windows;  // the names of those shown, in order
  float timeScale = 1;
  // In the game, alive, out of every window and pushing the move stick while time runs.
  std::optional<Vec3> walker;
};

// Watches a player who presses anything for a state that he cannot leave. Each rule is a condition and
// the time that it may hold; the first to run out is the answer.
class Lookout {
 public:
  static constexpr uint64_t kNothingToPress = 60 * 60;     // frames: a minute
  static constexpr uint64_t kLoading = 2 * 60 * 60;        // two minutes
  static constexpr uint64_t kStoppedTime = 60 * 60;        // a minute
  static constexpr uint64_t kSameWindows = 10 * 60 * 60;   // ten minutes
  static constexpr uint64_t kStandingStill = 5 * 60 * 60;  // five minutes of pushing the stick
  static constexpr float kGettingSomewhere = 2;            // metres from where he stood

  // What is wrong, once something has lasted too long.
  std::optional<std::string> Watch(const Observation& sighting);

 private:
  struct Spell {
    std::optional<uint64_t> since;
    void Track(bool holds, uint64_t frame) {
      if (!holds)
        since.reset();
      else if (!since)
        since = frame;
    }
    bool Outlasts(uint64_t limit, uint64_t frame) const { return since && frame - *since > limit; }
  };

  std::optional<std::string> StandingStill(const Observation& sighting);

  Spell nothingToPress_, loading_, stoppedTime_, sameWindows_;
  std::vector<std::string> windows_;
  Vec3 mark_{kInfinity};
  uint64_t stillFrames_ = 0, lastFrame_ = 0;
};

}  // namespace valley
