/*
 * Judges from successive sightings whether the player is stuck. Watch feeds four conditions to
 * their timers and asks them in a fixed order, then leaves the walking to StandingStill. Sightings
 * must come with frames that do not go backwards.
 */
#include "monkey/lookout.h"

#include <fmt/format.h>

#include <utility>

namespace valley {

std::optional<std::string> Lookout::Watch(const Observation& sighting) {
  const uint64_t now = sighting.frame;
  nothingToPress_.Track(sighting.ways == 0 && !sighting.loading, now);
  loading_.Track(sighting.loading, now);
  stoppedTime_.Track(sighting.timeScale == 0 && sighting.windows.empty() && !sighting.loading, now);
  // Compares with the list of the previous sighting, so windows_ may be replaced only after this.
  sameWindows_.Track(!sighting.windows.empty() && sighting.windows == windows_, now);
  windows_ = sighting.windows;

  if (nothingToPress_.Outlasts(kNothingToPress, now))
    return fmt::format("there has been nothing to press for a minute in {}", sighting.scene);
  if (loading_.Outlasts(kLoading, now)) return fmt::format("a scene has been loading for two minutes");
  if (stoppedTime_.Outlasts(kStoppedTime, now))
    return fmt::format("time has stood still for a minute with no window open in {}", sighting.scene);
  if (sameWindows_.Outlasts(kSameWindows, now))
    return fmt::format("\"{}\" has stayed open through ten minutes of pressing everything",
                       fmt::join(sighting.windows, "\", \""));
  return StandingStill(sighting);
}

// Only the time spent pushing counts, but in total: a glance at the journal does not set him free.
std::optional<std::string> Lookout::StandingStill(const Observation& sighting) {
  // Taken before the early return, so that time without a walker is dropped and not charged to the
  // next push.
  const uint64_t elapsed = sighting.frame - std::exchange(lastFrame_, sighting.frame);
  if (!sighting.walker) return std::nullopt;
  // The mark starts at infinity, so the first walker sets it.
  if (Distance(*sighting.walker, mark_) > kGettingSomewhere) {
    mark_ = *sighting.walker;
    stillFrames_ = 0;
    return std::nullopt;
  }
  stillFrames_ += elapsed;
  if (stillFrames_ <= kStandingStill) return std::nullopt;
  return fmt::format("the player has not got {} m from ({:.1f}, {:.1f}) in five minutes of pushing the stick",
                     kGettingSomewhere, mark_.x, mark_.z);
}

}  // namespace valley
