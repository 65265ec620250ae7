#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"

namespace valley {
namespace {

constexpr float kLowestPitch = 1.f / 64;
constexpr float kHighestPitch = 8;

}  // namespace

void AudioSource::SetClip(const SoundRef& clip) {
  if (clip == clip_) return;
  clip_ = clip;
  Stop();
}

void AudioSource::Play() {
  if (!IsLive() || !clip_ || clip_->Length() == 0) return;
  Run& run = run_.value;
  run = {.playing = true, .offset = run.cued ? run.offset : 0};
}

void AudioSource::PlayOnce(const SoundRef& clip) {
  SetClip(clip);
  loop = false;
  Play();
}

void AudioSource::PlayLooping(const SoundRef& clip) {
  SetClip(clip);
  loop = true;
  if (!IsPlaying()) Play();
}

void AudioSource::PlayWhenEnabled() {
  playsWhenEnabled_ = true;
  Play();
}

void AudioSource::Stop() { run_.value = {}; }

void AudioSource::SetOffset(float seconds) {
  if (!clip_) return;
  const double offset = std::clamp<double>(seconds, 0, clip_->Seconds());
  run_.value = {.playing = IsPlaying(), .cued = true, .offset = offset};
}

void AudioSource::OnEnabled() {
  if (playsWhenEnabled_) Play();
}

float AudioSource::Speed() const { return std::clamp(pitch, kLowestPitch, kHighestPitch); }

// Sound weakens with distance as it does in the open, but is eased down so as to end at the far limit.
float AudioSource::GainAt(float distance) const {
  if (distance <= minDistance) return volume;
  if (distance >= maxDistance) return 0;
  const float way = (distance - minDistance) / (maxDistance - minDistance);
  return volume * minDistance / distance * (1 - way * way);
}

void AudioSource::AdvanceOneFrame() {
  Run& run = run_.value;
  run.cued = false;
  run.offset += double{Speed()} / kFramesPerSecond;
  if (run.offset < clip_->Seconds()) return;
  if (loop) {
    run.offset = std::fmod(run.offset, clip_->Seconds());
    // Its tail rings on under the next turn, which is a stretch of its own.
    if (clip_->tail > 0) run.take = 0;
  } else {
    Stop();
  }
}

}  // namespace valley
