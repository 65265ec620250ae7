/*
 * Opens an OpenAL device and context, and mixes into the caller's memory when the device is a
 * loopback one. `Open` hands both to a `SoundDevice`, whose destructor releases them. A context
 * must be selected on a thread before that thread's other OpenAL calls can reach it.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace valley {
namespace {

// clang-format off
constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY, kMixSamplesPerSecond, 0};
// clang-format on

// The system's sound libraries print a page of complaints when they find no card, and cannot be told not to.
class HushedErrors {
 public:
  HushedErrors() : saved_(dup(STDERR_FILENO)) {
    if (saved_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~HushedErrors() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open(AudioOutput output) {
  if (output == AudioOutput::None) return nullptr;
  // Lives until whichever return is taken, so standard error is back before the caller goes on.
  const HushedErrors hushed;
  const bool isLoopback = output == AudioOutput::Loopback;
  ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, isLoopback ? kLoopbackFormat : nullptr);
  if (context) return std::make_unique<SoundDevice>(*device, *context, isLoopback);
  alcCloseDevice(device);
  return nullptr;
}

SoundDevice::~SoundDevice() {
  // A context cannot be destroyed while it is current, and the device is closed only once its
  // context is gone.
  alcSetThreadContext(nullptr);
  alcDestroyContext(&context_);
  alcCloseDevice(&device_);
}

void SoundDevice::Select() { alcSetThreadContext(&context_); }

void SoundDevice::Render(std::span<StereoSample> mix) {
  // OpenAL counts stereo pairs here: 512 entries ask for 512, not 1024.
  alcRenderSamplesSOFT(&device_, mix.data(), static_cast<ALCsizei>(mix.size()));
}

}  // namespace valley
