/*
 * Turns the playing sources into a list of takes each frame and hands it to the voices with the
 * volumes of both groups. Without an output the sources still advance, so their timing does not
 * depend on being heard.
 */
#include "engine/audio/audio.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/voices.h"
#include "engine/base/error.h"
#include "engine/scene/scene.h"

namespace valley {
namespace {

// -20 decibels give 0.1; from kSilenceDecibels down the result is exactly 0.
float ToGain(float decibels) { return decibels > kSilenceDecibels ? std::pow(10.f, decibels / 20) : 0; }

const SceneObject* FindEars(const Scene& scene) {
  const SceneObject* ears = nullptr;
  scene.ForEach<AudioListener>([&](const AudioListener& listener) {
    if (!ears && listener.IsLive()) ears = &listener.Object();
  });
  return ears;
}

}  // namespace

Audio::Audio(AudioOutput output) {
  if (auto device = SoundDevice::Open(output)) voices_ = std::make_unique<Voices>(std::move(device));
}

Audio::~Audio() = default;

void Audio::Update(Scene& scene) {
  const SceneObject* ears = FindEars(scene);
  const auto describe = [&](AudioSource& source) {
    AudioSource::Run& run = source.run_.value;
    if (run.take == 0) run.take = ++takes_;
    // A clip with a tail is not looped by the device: each turn becomes a take with a new number.
    const bool deviceLoops = source.loop && source.clip_->tail == 0;
    Take take{run.take, source.clip_, run.offset, deviceLoops, source.Speed(), source.group};
    if (!source.positional) {
      take.gain = source.volume;
    } else if (ears) {
      // Turned into the listener's own axes, so the direction is relative to the way the ears
      // face.
      take.place = glm::conjugate(ears->Rotation()) * (source.Position() - ears->Position());
      take.gain = source.GainAt(glm::length(take.place));
    }
    return take;
  };

  std::vector<Take> takes;
  scene.ForEach<AudioSource>([&](AudioSource& source) {
    if (!source.IsPlaying()) return;
    if (voices_) takes.push_back(describe(source));
    source.AdvanceOneFrame();
    // Advancing stops the source or clears its number when this stretch is over. The take was
    // described before that, so its last frame is still sent, marked as ending.
    if (voices_) takes.back().ending = source.run_.value.take != takes.back().number;
  });
  if (!voices_) return;
  voices_->Play(std::move(takes), {.effects = GroupGain(MixerParameter::EffectsVolume),
                                   .music = GroupGain(MixerParameter::MusicVolume)});
}

std::vector<StereoSample> Audio::Listen(float seconds) {
  if (!voices_ || !voices_->Device().IsLoopback()) throw Error("only the loopback output can be listened to");
  std::vector<StereoSample> mix(std::lround(seconds * kMixSamplesPerSecond));
  voices_->Device().Render(mix);
  return mix;
}

float Audio::GroupGain(MixerParameter group) const {
  // Gains multiply: -20 decibels on both give 0.01, and silence on either mutes the group.
  return ToGain(Volume(MixerParameter::MasterVolume)) * ToGain(Volume(group));
}

}  // namespace valley
