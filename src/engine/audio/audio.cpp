#include "engine/audio/audio.h"

namespace valley {

Audio::Audio(AudioOutput) {}
Audio::~Audio() = default;
void Audio::Update(Scene&) {}

}  // namespace valley
