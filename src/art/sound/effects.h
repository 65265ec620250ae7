#pragma once

#include <span>

#include "art/sound/signal.h"
#include "art/sound/sound_library.h"
#include "engine/base/random.h"

namespace valley::art {

// The recipe of one sound of the library.
struct SoundEffect {
  SoundRef SoundLibrary::*field;
  const char* name;
  Signal (*make)(Random& random);
  float decibels;
};

std::span<const SoundEffect> Effects();

}  // namespace valley::art
