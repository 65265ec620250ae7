#pragma once

#include <AL/alc.h>

#include <memory>
#include <span>

#include "engine/audio/audio.h"

namespace valley {

// An OpenAL device with its context.
class SoundDevice {
 public:
  // None for the silent output, and where there is no sound card.
  static std::unique_ptr<SoundDevice> Open(AudioOutput output);
  SoundDevice(ALCdevice& device, ALCcontext& context, bool isLoopback)
      : device_(device), context_(context), isLoopback_(isLoopback) {}
  SoundDevice(const SoundDevice&) = delete;
  ~SoundDevice();

  // Aims this thread's OpenAL calls at this device; another engine may have a device of its own.
  void Select();
  bool IsLoopback() const { return isLoopback_; }
  void Render(std::span<StereoSample> mix);

 private:
  ALCdevice& device_;
  ALCcontext& context_;
  bool isLoopback_;
};

}  // namespace valley
