#pragma once

#include <AL/al.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"

namespace valley {

// One unbroken stretch of a source's playing, as it stands in this frame.
struct Take {
  uint64_t number = 0;
  SoundRef clip;
  double offset = 0;
  bool loop = false;  // the device goes round the clip by itself
  float pitch = 1;
  AudioGroup group = AudioGroup::Effects;
  float gain = 0;
  Vec3 place{0};        // as the listener sees it
  bool ending = false;  // the clip runs out, or begins its next turn, in this frame
};

struct GroupGains {
  float effects = 1, music = 1;

  float Apply(const Take& take) const {
    return take.gain * (take.group == AudioGroup::Music ? music : effects);
  }
};

// Lends the device's few voices to the takes that are best heard. A voice that has begun runs by the device's
// clock and is never put right, so frames that come unevenly cannot be heard.
class Voices {
 public:
  explicit Voices(std::unique_ptr<SoundDevice> device);
  ~Voices();

  SoundDevice& Device() const { return *device_; }
  // Once a frame, with everything that is playing.
  void Play(std::vector<Take> takes, GroupGains gains);

 private:
  static constexpr size_t kMostTakes = 24;

  struct Buffer;
  struct Voice {
    enum class State { Free, Following, RingingOut, Fading };

    ALuint source = 0;
    State state = State::Free;
    Take take;
    std::shared_ptr<Buffer> buffer;
    int fadedFrames = 0;
  };

  static void KeepBestHeard(std::vector<Take>& takes, GroupGains gains);
  static void Continue(Voice& voice, std::vector<Take>& unvoiced, GroupGains gains);
  static void Tune(const Voice& voice, GroupGains gains);
  static void Release(Voice& voice);
  void Begin(Take take, GroupGains gains);
  Voice& LeastNeeded();
  std::shared_ptr<Buffer> BufferOf(const SoundRef& clip) const;

  std::unique_ptr<SoundDevice> device_;
  std::array<Voice, 2 * kMostTakes> voices_;  // the spare ones let sounds die away
};

}  // namespace valley
