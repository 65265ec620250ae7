#include "engine/audio/voices.h"

#include <AL/alext.h>

#include <algorithm>
#include <tuple>

#include "engine/scene/time.h"

namespace valley {
namespace {

constexpr float kFaintestGain = 1e-4f;
// Stopping a voice outright clicks, whereas the device glides to a new gain. This is long enough for it to
// have done so even when the host runs frames in a burst.
constexpr int kFadeFrames = 15;
constexpr ALint kCubicResampler = 2;

bool HasRunOut(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state != AL_PLAYING;
}

}  // namespace

// The device's copy of a clip, kept only while some voice plays it.
struct Voices::Buffer {
  ALuint name = 0;

  explicit Buffer(const Sound& clip) {
    alGenBuffers(1, &name);
    alBufferData(name, AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.samplesPerSecond);
  }
  Buffer(const Buffer&) = delete;
  ~Buffer() { alDeleteBuffers(1, &name); }
};

Voices::Voices(std::unique_ptr<SoundDevice> device) : device_(std::move(device)) {
  device_->Select();
  alDistanceModel(AL_NONE);  // a take's gain allows for its distance already
  for (Voice& voice : voices_) {
    alGenSources(1, &voice.source);
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(voice.source, AL_SOURCE_RESAMPLER_SOFT, kCubicResampler);
  }
}

Voices::~Voices() {
  device_->Select();
  for (Voice& voice : voices_) {
    Release(voice);
    alDeleteSources(1, &voice.source);
  }
}

void Voices::Play(std::vector<Take> takes, GroupGains gains) {
  device_->Select();
  KeepBestHeard(takes, gains);
  for (Voice& voice : voices_) Continue(voice, takes, gains);
  for (Take& take : takes) Begin(std::move(take), gains);
}

void Voices::KeepBestHeard(std::vector<Take>& takes, GroupGains gains) {
  std::erase_if(takes, [&](const Take& take) { return !(gains.Apply(take) > kFaintestGain); });
  if (takes.size() <= kMostTakes) return;
  const auto rank = [](const Take& take) {
    return std::tuple(take.group == AudioGroup::Music, take.gain, take.number);
  };
  std::ranges::nth_element(takes, takes.begin() + kMostTakes, std::greater(), rank);
  takes.resize(kMostTakes);
}

// Takes the voice's own take off the list, if it is still there.
void Voices::Continue(Voice& voice, std::vector<Take>& unvoiced, GroupGains gains) {
  using enum Voice::State;
  if (voice.state == Free) return;
  if (voice.state == Following) {
    const auto take = std::ranges::find(unvoiced, voice.take.number, &Take::number);
    if (take != unvoiced.end()) {
      voice.take = std::move(*take);
      unvoiced.erase(take);
    } else {
      // The device may be a little behind the frames, and a clip that ran its course is heard to its end.
      voice.state = voice.take.ending ? RingingOut : Fading;
    }
  }
  Tune(voice, gains);
  if (voice.state == Fading) ++voice.fadedFrames;
  if (voice.state != Following && (voice.fadedFrames > kFadeFrames || HasRunOut(voice.source))) {
    Release(voice);
  }
}

void Voices::Tune(const Voice& voice, GroupGains gains) {
  const Take& take = voice.take;
  alSourcef(voice.source, AL_GAIN,
            voice.state == Voice::State::Fading ? 0 : std::min(gains.Apply(take), 1.f));
  alSourcef(voice.source, AL_PITCH, take.pitch);
  alSourcei(voice.source, AL_LOOPING, take.loop);
  // OpenAL's space is right-handed: its listener looks along -z.
  alSource3f(voice.source, AL_POSITION, take.place.x, take.place.y, -take.place.z);
}

void Voices::Release(Voice& voice) {
  alSourceRewind(voice.source);
  alSourcei(voice.source, AL_BUFFER, 0);
  voice = {.source = voice.source};
}

void Voices::Begin(Take take, GroupGains gains) {
  const Sound& clip = *take.clip;
  // Cut into by less than a frame, a clip is heard from its first sample, since coming in on a note clicks.
  const auto firstSample =
      take.offset < kFrameSeconds * take.pitch ? 0 : static_cast<size_t>(take.offset * clip.samplesPerSecond);
  if (firstSample >= clip.Length() && !take.loop) return;
  Voice& voice = LeastNeeded();
  Release(voice);
  voice.buffer = BufferOf(take.clip);
  voice.state = Voice::State::Following;
  voice.take = std::move(take);
  alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(voice.buffer->name));
  alSourcei(voice.source, AL_SAMPLE_OFFSET, static_cast<ALint>(firstSample % clip.Length()));
  Tune(voice, gains);
  alSourcePlay(voice.source);
}

Voices::Voice& Voices::LeastNeeded() {
  return *std::ranges::max_element(voices_, {}, [](const Voice& voice) {
    return std::tuple(voice.state == Voice::State::Free, voice.state != Voice::State::Following,
                      voice.fadedFrames);
  });
}

std::shared_ptr<Voices::Buffer> Voices::BufferOf(const SoundRef& clip) const {
  for (const Voice& voice : voices_) {
    if (voice.take.clip == clip) return voice.buffer;
  }
  return std::make_shared<Buffer>(*clip);
}

}  // namespace valley
