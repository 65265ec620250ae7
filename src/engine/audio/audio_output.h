#pragma once

namespace valley {

enum class AudioOutput {
  None,      // silent; sources still keep their time
  Device,    // the sound card, or silence where there is none
  Loopback,  // mixed on request, for a test to hear
};

}  // namespace valley
