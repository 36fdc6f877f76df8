#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <span>
#include <string>

#include "platform/base/Log.h"
#include "platform/sdl/SdlLibrary.h"

namespace engine {

namespace {
// Holds the device's lock while the main thread changes the voices.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID d) : device_(d) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (!SdlLibrary::Load()) {
    Log::Info("No sound: SDL2 cannot be loaded");
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("No sound: ") + SDL_GetError());
    return nullptr;
  }
  b->audioStarted_ = true;
  SDL_AudioSpec want{};
  want.freq = kFrequency;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = kFramesPerBuffer;
  want.callback = &SdlAudioBackend::Fill;
  want.userdata = b.get();
  SDL_AudioSpec have{};
  // SDL converts to what the device takes; the mixer only ever sees 16-bit stereo at its rate,
  // which may be the device's own.
  b->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (b->device_ == 0) {
    Log::Info(std::string("No sound device: ") + SDL_GetError());
    return nullptr;
  }
  b->mixer_ = std::make_unique<AudioMixer>(have.freq);
  SDL_PauseAudioDevice(b->device_, 0);
  return b;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audioStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The last one out also ends what SDL started for itself (its desktop bus link).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
}

void SdlAudioBackend::Fill(void* self, std::uint8_t* stream, int bytes) {
  auto* b = static_cast<SdlAudioBackend*>(self);
  std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                              static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
  b->mixer_->Mix(out);
}

void SdlAudioBackend::Start(const AudioVoiceStart& start) {
  if (!start.clip) return;
  DeviceLock lock(device_);
  mixer_->Start(start.voice, *start.clip, start.state);
}

void SdlAudioBackend::Change(AudioVoiceId voice, const AudioVoiceState& state, double) {
  DeviceLock lock(device_);
  mixer_->Change(voice, state);
}

void SdlAudioBackend::End(AudioVoiceId voice, AudioVoiceEnd, double) {
  // The clip may go right after this: the voice goes now, ran out or not.
  DeviceLock lock(device_);
  mixer_->End(voice);
}

int SdlAudioBackend::frequency() const { return mixer_->frequency(); }

std::size_t SdlAudioBackend::voiceCount() const {
  DeviceLock lock(device_);
  return mixer_->voiceCount();
}

}  // namespace engine
