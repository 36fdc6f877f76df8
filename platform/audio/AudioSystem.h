#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/objects/Runtime.h"

namespace engine {

class AudioClip;
class AudioSource;
class RecordingAudioBackend;

// The sound state of one runtime: every voice sounding and the back end. Made on first use. A
// voice plays by real time (the clock's time since start-up, not game time: the time scale does
// not stretch sound); at the frame's Render point the voices whose clip ran out end, and the back
// end gets its Update.
class AudioSystem final : public RuntimeSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  // The current runtime's (made on first use); a logic error without a runtime.
  static AudioSystem& Get();
  // nullptr without a runtime or before anything used sound.
  static AudioSystem* Find();

  void OnFrame(FramePhase phase) override;

  AudioBackend& backend() { return *backend_; }
  // nullptr puts back a recording back end. Voices sounding on the old one end there.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  // The back end when it is the recording one, else nullptr.
  RecordingAudioBackend* recording() { return recording_; }

  // A source's main voice (replacing its previous one) or one more one-shot voice.
  AudioVoiceId Start(AudioSource& source, std::shared_ptr<const AudioClip> clip, bool oneShot,
                     float volumeScale);
  // Every voice of the source.
  void StopAll(const AudioSource& source);
  void StopMain(const AudioSource& source);
  // Tells the back end the source's new volume, mute and loop for each of its voices.
  void Refresh(const AudioSource& source);
  bool IsSounding(const AudioSource& source) const;
  std::size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    AudioVoiceId id;
    const AudioSource* source;
    std::shared_ptr<const AudioClip> clip;
    double start;
    float scale;
    bool oneShot;
  };
  AudioVoiceState StateOf(const Voice& v) const;
  void EndAt(std::size_t index, AudioVoiceEnd how);

  std::unique_ptr<AudioBackend> backend_;
  RecordingAudioBackend* recording_ = nullptr;
  std::vector<Voice> voices_;
  AudioVoiceId nextVoice_ = 1;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
