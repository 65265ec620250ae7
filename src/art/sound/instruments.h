#pragma once

#include <span>
#include <string_view>

#include "art/sound/signal.h"
#include "engine/base/random.h"

namespace valley::art {

struct Instrument {
  std::string_view name;
  // One note, with whatever rings on after it.
  Signal (*play)(float pitch, float seconds, Random& random);
};

std::span<const Instrument> Instruments();

}  // namespace valley::art
