/*
 * Makes the whole sound library, performing the scores and effects as parallel jobs. Low job
 * numbers are music and the rest are effects, each writing only to its own slot.
 */
#include "art/sound/sound_library.h"

#include "art/sound/effects.h"
#include "art/sound/score.h"
#include "engine/base/parallel.h"
#include "engine/storage/content.h"

namespace valley::art {

SoundLibrary MakeSounds() {
  const std::vector<Score> scores = ReadScores(ContentFolder() / "music");
  const std::span<const SoundEffect> effects = Effects();

  SoundLibrary library;
  std::vector<SoundRef> music(scores.size());
  // The music takes longest, so it is begun first.
  ParallelFor(scores.size() + effects.size(), [&](size_t job) {
    if (job < scores.size()) {
      music[job] = Perform(scores[job]);
    } else {
      const size_t index = job - scores.size();
      const SoundEffect& effect = effects[index];
      // Seeding by index keeps each effect the same whichever thread makes it.
      Random random(index);
      library.*effect.field = effect.make(random).Finish(effect.name, effect.decibels);
    }
  });
  // Done after the parallel part because the lists are shared, and in score order so that they
  // don't depend on which job ends first.
  for (size_t i = 0; i < scores.size(); ++i) {
    (scores[i].mood == Mood::Battle ? library.battleMusic : library.ambientMusic).push_back(music[i]);
  }
  return library;
}

}  // namespace valley::art
