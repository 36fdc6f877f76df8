#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/sdl/AudioMixer.h"

namespace engine {

// Plays the voices through an SDL audio device: 16-bit stereo, mixed by an AudioMixer on
// SDL's audio thread. Opening fails (nullptr, logged) without a sound device; the caller then
// keeps the recording back end.
class SdlAudioBackend final : public AudioBackend {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kFramesPerBuffer = 1024;

  static std::unique_ptr<SdlAudioBackend> Open();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  void Start(const AudioVoiceStart& start) override;
  void Change(AudioVoiceId voice, const AudioVoiceState& state, double time) override;
  void End(AudioVoiceId voice, AudioVoiceEnd how, double time) override;

  int frequency() const;
  std::size_t voiceCount() const;

 private:
  SdlAudioBackend() = default;
  static void Fill(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;
  std::unique_ptr<AudioMixer> mixer_;
  bool audioStarted_ = false;
};

}  // namespace engine
