#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace valley {

// Which volume of the mixer a source obeys, besides the master's.
enum class AudioGroup { Effects, Music };

// Plays one clip at a time, and stops when it is disabled or its object is deactivated or goes. It keeps its
// time by frames and pitch, whatever the time scale and whether or not anything is heard, so rules may rely
// on IsPlaying.
class AudioSource final : public Component {
 public:
  // All of these may change while it plays.
  bool loop = false;
  float pitch = 1;   // 2 is an octave higher and twice as fast
  float volume = 1;  // from 0 to 1
  AudioGroup group = AudioGroup::Effects;
  bool positional = true;  // or else heard alike from everywhere
  float minDistance = 2;   // at full volume up to here
  float maxDistance = 30;  // and silent from here on

  explicit AudioSource(SoundRef clip = nullptr) : clip_(std::move(clip)) {}

  const SoundRef& Clip() const { return clip_; }
  // Another clip, or none, stops the source until the next Play. The same clip changes nothing.
  void SetClip(const SoundRef& clip);

  // From the start, or from an offset that was just set. Without a clip, or when not live, it plays nothing.
  void Play();
  // These two set the clip and `loop`, and play. A loop that is already running goes on undisturbed.
  void PlayOnce(const SoundRef& clip);
  void PlayLooping(const SoundRef& clip);
  // Plays now, and whenever this source or a copy of it becomes live.
  void PlayWhenEnabled();
  void Stop();
  bool IsPlaying() const { return run_.value.playing; }

  // Seconds into the clip.
  float Offset() const { return static_cast<float>(run_.value.offset); }
  void SetOffset(float seconds);

 private:
  friend class Audio;

  struct Run {
    bool playing = false;
    bool cued = false;  // the offset was set, and nothing has been played from it yet
    double offset = 0;
    uint64_t take = 0;  // the mixer's number for this unbroken stretch of playing; 0 until it has seen it
  };

  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  float Speed() const;
  float GainAt(float distance) const;
  void AdvanceOneFrame();

  SoundRef clip_;
  bool playsWhenEnabled_ = false;
  NotCopied<Run> run_;
};

// The ears: the first live one hears the positional sources. Without one only the others are heard.
class AudioListener final : public Component {};

}  // namespace valley
